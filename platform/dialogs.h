#pragma once

#include <QString>

#include <functional>

class QDialog;

namespace platform {

// A modal message box with one text and an OK button (MsgBox).
void MsgBox(const QString& text);

// Runs a modal dialog and returns its result. A test answers it without a person through the
// modal hook, which runs once the dialog is on screen.
int RunModal(QDialog& dialog);
using ModalHook = std::function<void(QDialog& modal)>;
void SetModalHook(ModalHook hook);

// The alert sound. A test counts the beeps through the beep hook, which then takes its place.
void Beep();
void SetBeepHook(std::function<void()> hook);

} // namespace platform
