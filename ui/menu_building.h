#pragma once

#include "platform/menu.h"

namespace tessary {

// The menu builders of both bars: each menu is appended to the bar, then its items, each to the
// menu found again by name. Every item gets its Name, AutoEnable, Text and shortcut in that order;
// a separator gets no shortcut.
void AddMenu(platform::MenuBar& bar, const QString& name, const QString& text);
void AddItem(platform::MenuBar& bar, const QString& menuName,
    platform::Ref<platform::MenuItem> item, const QString& name, const QString& text,
    const QString& shortcut = {});
void AddSeparator(platform::MenuBar& bar, const QString& menuName, const QString& name);

// The File and Edit menus, which both bars carry; only their separators' names differ.
void BuildFileMenu(platform::MenuBar& bar);
void BuildEditMenu(
    platform::MenuBar& bar, const QString& firstSeparator, const QString& secondSeparator);

} // namespace tessary
