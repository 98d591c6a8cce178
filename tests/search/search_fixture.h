#pragma once

#include "search/window1.h"
#include "tests/support/fixture.h"

#include <QLineEdit>
#include <QTest>

#include <algorithm>

namespace tessary::test {

// A started main window (so the word list is loaded as at start-up), acted on through its
// pattern field.
class MainWindowTest : public TessaryTest {
protected:
    void Open() { window = Window1(); }
    void TearDown() override
    {
        window = nullptr;
        TessaryTest::TearDown();
    }

    QLineEdit* Field() const { return static_cast<QLineEdit*>(window->TryThis()->Widget()); }
    void TypePattern(const QString& pattern) const
    {
        Field()->clear();
        Field()->setFocus();
        // Keys where the test library can type them; other characters arrive as a paste would.
        const bool typeable = std::all_of(
            pattern.begin(), pattern.end(), [](QChar c) { return c.unicode() < 0x7F; });
        if (typeable)
            QTest::keyClicks(Field(), pattern);
        else
            Field()->insert(pattern);
    }
    // Types the pattern and presses Return, which presses Start.
    QStringList Search(const QString& pattern) const
    {
        TypePattern(pattern);
        QTest::keyClick(Field(), Qt::Key_Return);
        return Results();
    }
    QStringList Results() const { return Rows(*window->MyList()); }

    platform::Ref<search::Window1> window;
};

inline const QString kClosingRow = QStringLiteral("That's all folks!");

} // namespace tessary::test
