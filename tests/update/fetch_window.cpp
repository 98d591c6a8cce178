/*
 * A test window that owns one HTTP socket as its control "hp" and records each page or error that
 * socket reports into a FetchLog, closing itself inside the same event when the log asks for it.
 * OpenFetchWindow points the static log at the caller's FetchLog before ImplicitWindow builds the
 * window, and Layout copies it into the instance, so each window keeps writing to the log it was
 * built with.
 */
#include "tests/update/fetch_window.h"

#include "ui/layouts.h"
#include "ui/stream.h"

namespace tessary::test {

platform::ClassInfo FetchWindow::Class { "FetchWindow.FetchWindow" };
FetchLog* FetchWindow::log = nullptr;

platform::Ref<update::HTTPSocket> FetchWindow::hp() const
{
    return ControlAs<update::HTTPSocket>(u"hp");
}

void FetchWindow::Layout()
{
    // Copied per window because the static pointer is repointed by the next OpenFetchWindow call.
    log_ = log;
    ui::WindowLayout layout;
    layout.title = QStringLiteral("Fetch");
    layout.width = 200;
    layout.height = 100;
    layout.visible = false;
    platform::SetProperties(*this, ui::Stream(layout));
}

void FetchWindow::CreateControls()
{
    const platform::Ref<update::HTTPSocket> socket = New<update::HTTPSocket>();
    socket->Constructor();
    AddControl(QStringLiteral("hp"), socket);
    ui::StreamWriter stream;
    // Address and port start empty and zero; the target comes later from the URL given to Get.
    stream.String("Address", "").Int32("Port", 0);
    platform::SetProperties(*hp(), stream.Bytes());
    hp()->PageReceived.Bind(this, &FetchWindow::hp_PageReceived);
    hp()->Error.Bind(this, &FetchWindow::hp_Error);
}

void FetchWindow::hp_PageReceived(update::HTTPSocket&, const QString& url, std::int32_t status,
    update::InternetHeaders* headers, const QString& content)
{
    // hasHeaders records whether a head arrived at all; source and headers stay empty when it did
    // not.
    FetchLog::Page page { url, status, headers != nullptr, {}, {}, content };
    if (headers) {
        page.source = headers->Source();
        page.headers = headers->Headers();
    }
    log_->pages.push_back(std::move(page));
    // Closing here happens inside the socket's own event.
    if (log_->closeOnOutcome)
        Close();
}

void FetchWindow::hp_Error(update::HTTPSocket&, std::int32_t code)
{
    log_->errors.push_back(code);
    if (log_->closeOnOutcome)
        Close();
}

platform::Ref<FetchWindow> OpenFetchWindow(FetchLog& log)
{
    FetchWindow::log = &log;
    return platform::ImplicitWindow<FetchWindow>();
}

} // namespace tessary::test
