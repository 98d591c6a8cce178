#pragma once

#include <QStringList>
#include <QStringView>

#include <functional>

class QObject;

namespace platform {

// The English dictionary behind the text areas' spelling marks. It is looked for in the system's
// usual dictionary folders when the first area that checks spelling shows, loaded off the main
// thread, and shared by every area for the rest of the run. A run without one marks nothing.
enum class SpellDictionaryState {
    NotAsked, // nothing has looked for it yet
    Loading,
    Loaded,
    Missing, // none was found, or it failed to load
};
SpellDictionaryState SpellDictionaryStatus();

// Starts looking for the dictionary and loading it, unless that has begun already.
void RequestSpellDictionary();

// Whether a word is spelt right: the loaded dictionary knows it, or it is the product's own name.
// Without a loaded dictionary no word is known.
bool SpellDictionaryKnows(QStringView word);

// Calls `changed` on the main thread each time the dictionary is settled (loaded or missing) or
// forgotten, for as long as `receiver` lives.
void OnSpellDictionaryChange(QObject* receiver, std::function<void()> changed);

// The folders to look in instead of the system's usual ones (tests point it at an empty folder);
// an empty list goes back to the usual ones. The dictionary looked up before is forgotten, so
// that the next look-up searches the new folders.
void SetSpellDictionaryFolders(QStringList folders);

} // namespace platform
