#pragma once

#include "platform/files.h"
#include "platform/listbox.h"
#include "platform/object.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantMap>

#include <gtest/gtest.h>

#include <memory>

namespace tessary::test {

// Every test gets its own preferences folder ($XDG_CONFIG_HOME) and leaves no window open,
// no modal hook, no quit and no changed module state behind.
class TessaryTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The dictionary file of this test's preferences folder.
    QString DictionaryPath() const;
    void WriteDictionary(const QByteArray& bytes) const;
    void WriteDictionary(const QStringList& words) const;
    QByteArray ReadDictionary() const;
    QStringList DictionaryLines() const;
    // Answers every message box with OK and records its text.
    void AnswerMessageBoxes();
    QStringList messages;

    std::unique_ptr<QTemporaryDir> config;
};

// The texts of a list's rows, in row order.
QStringList Rows(const platform::Listbox& list);

// Every property the object's class declares, with its value, so that two objects compare whole.
QVariantMap AllProperties(const platform::Object& object);
// Expects the same property values in both, but for the names in `except`.
void ExpectSameProperties(const QVariantMap& a, const QVariantMap& b, const QStringList& except);

// Closes every open window through the normal path, newest first.
void CloseAllWindows();
// Runs pending events until `done` holds or a few seconds have passed.
bool WaitFor(const std::function<bool()>& done);

} // namespace tessary::test
