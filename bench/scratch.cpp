/*
 * Holds the benchmark's temporary root folder in a file-level pointer and ends the process when a
 * check fails. CreateScratch must run before FreshFolder, which uses root without testing it. Fail
 * removes the folder itself before exiting, because _exit skips destructors and exit handlers.
 */
#include "bench/scratch.h"

#include <QDialog>
#include <QDir>
#include <QMessageBox>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <unistd.h>

namespace tessary::bench {

namespace {
std::unique_ptr<QTemporaryDir> root;
}

void CreateScratch()
{
    root = std::make_unique<QTemporaryDir>(
        QDir::tempPath() + QStringLiteral("/tessary-bench-XXXXXX"));
    Check(root->isValid(), "no temporary folder");
}

void RemoveScratch()
{
    root.reset();
}

QString FreshFolder(const QString& name)
{
    QDir folder(root->filePath(name));
    // A folder reused under the same name starts empty, with no files from its last use.
    folder.removeRecursively();
    Check(folder.mkpath(QStringLiteral(".")), "cannot create a scratch folder");
    return folder.path();
}

void Fail(std::string_view what)
{
    std::fprintf(stderr, "tessary-bench: %.*s\n", int(what.size()), what.data());
    RemoveScratch();
    // No orderly exit: the failure may come from inside the application's event loop.
    std::fflush(nullptr);
    _exit(1);
}

void Check(bool ok, std::string_view what)
{
    if (!ok)
        Fail(what);
}

void FailOnModal(QDialog& modal)
{
    const auto* box = qobject_cast<QMessageBox*>(&modal);
    // A message box is named by its text and any other dialog by its window title.
    Fail("unexpected message: " + (box ? box->text() : modal.windowTitle()).toStdString());
}

} // namespace tessary::bench
