#pragma once

#include <QByteArray>

#include <functional>
#include <optional>

namespace tessary::bench {

// One run of Tessary inside this process, through its own start-up and quit, with a preferences
// folder of its own. `dictionary` is the dictionary file's content, or none for a first start.
// `body` runs once the event loop is idle after start-up; the run quits after it unless `body`
// quit itself. Returns the dictionary file as the run left it.
QByteArray RunSession(
    const std::optional<QByteArray>& dictionary, const std::function<void()>& body);

// Chooses an item of the main window's menu bar by name, as a click on it does.
void ChooseMenuItem(const char* name);

} // namespace tessary::bench
