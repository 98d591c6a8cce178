#pragma once

#include <QString>

#include <string_view>

class QDialog;

namespace tessary::bench {

// The benchmark's private folder: preferences folders, dictionary files and Qt's runtime folder
// all live below it, and it goes when the benchmark ends, also when it fails.
void CreateScratch();
void RemoveScratch();
// A sub-folder of the scratch folder, emptied.
QString FreshFolder(const QString& name);

// Ends the benchmark with a message on standard error: a figure whose work was not done is no
// figure at all.
[[noreturn]] void Fail(std::string_view what);
void Check(bool ok, std::string_view what);
// The benchmark's modal hook: nobody is there to answer a modal, so one means that something
// failed (a save, an exception).
[[noreturn]] void FailOnModal(QDialog& modal);

} // namespace tessary::bench
