#pragma once

#include "platform/refcounted.h"

#include <QByteArray>

#include <cstdint>

#include <functional>
#include <optional>

namespace tessary::wordlist {
class Maintenance;
}

namespace tessary::bench {

// One run of Tessary inside this process, through its own start-up and quit, with a preferences
// folder of its own. `dictionary` is the dictionary file's content, or none for a first start.
// `body` runs once the event loop is idle after start-up; the run quits after it unless `body`
// quit itself. Returns the dictionary file as the run left it.
QByteArray RunSession(
    const std::optional<QByteArray>& dictionary, const std::function<void()>& body);

// Chooses an item of the main window's menu bar by name, as a click on it does.
void ChooseMenuItem(const char* name);

// Opens the word-list window as the user does (Maintenance > Show Maintenance) and returns it
// once the events it left have run; stops the benchmark unless it shows `rows` words.
platform::Ref<wordlist::Maintenance> ShowWordList(std::int32_t rows);

} // namespace tessary::bench
