#pragma once

#include "app/startup.h"
#include "help/help_window.h"
#include "platform/date.h"
#include "platform/dialogs.h"
#include "search/window1.h"
#include "tests/support/fixture.h"
#include "tests/support/menus.h"

#include <QLocale>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>

#include <functional>

namespace tessary::test {

// A started application with a small word list, whose print dialog the tests answer.
class HelpTest : public TessaryTest {
protected:
    void SetUp() override
    {
        TessaryTest::SetUp();
        pdf = config->filePath("printed.pdf");
        // A locale whose short time counts minutes, so that a stamp can be foreseen.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        WriteDictionary(QStringList { "meat", "melt" });
        EarlyStartup();
        Window1();
    }
    void TearDown() override
    {
        TessaryTest::TearDown();
        QLocale::setDefault(QLocale::c());
    }

    static QPlainTextEdit* Area()
    {
        return static_cast<QPlainTextEdit*>(Help()->TextArea1()->Widget());
    }
    static bool HelpIsOpen() { return platform::GetImplicitWindow(help::Help::Class) != nullptr; }

    // Answers the print dialog by printing to a PDF file of this test's folder, or by cancelling
    // it; `onDialog` runs while the dialog is up. Message boxes are recorded and answered.
    void AnswerPrintDialog(bool print, std::function<void()> onDialog = {})
    {
        platform::SetModalHook([this, print, onDialog](QDialog& modal) {
            auto* dialog = qobject_cast<QPrintDialog*>(&modal);
            if (!dialog) {
                if (auto* box = qobject_cast<QMessageBox*>(&modal))
                    messages << box->text();
                modal.accept();
                return;
            }
            ++printDialogs;
            if (onDialog)
                onDialog();
            if (!print) {
                dialog->reject();
                return;
            }
            dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
            dialog->printer()->setOutputFileName(pdf);
            dialog->done(QDialog::Accepted);
        });
    }

    // The stamp the footers should carry when printed between `before` and now.
    static QStringList PossibleStamps(const platform::Date& before)
    {
        const platform::Date after;
        return { before.ShortTime() + ", " + before.ShortDate(),
            after.ShortTime() + ", " + after.ShortDate() };
    }

    QString pdf;
    int printDialogs = 0;
};

} // namespace tessary::test
