#pragma once

#include "platform/window.h"
#include "update/http_socket.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace tessary::test {

// What the fetch window's socket delivered; kept outside the window, so that it can be read
// after the window has closed.
struct FetchLog {
    struct Page {
        QString url;
        std::int32_t status = 0;
        bool hasHeaders = false;
        QString source;
        std::vector<update::InternetHeaders::Header> headers;
        QString content;
    };
    std::vector<Page> pages;
    std::vector<std::int32_t> errors;
    // The window closes itself inside the socket's events, as the update window does.
    bool closeOnOutcome = false;

    std::size_t Outcomes() const { return pages.size() + errors.size(); }
};

// A window that holds an HTTP socket as its control "hp", built and bound the way windows build
// their controls, and logs what the socket delivers.
class FetchWindow : public platform::Window {
public:
    static platform::ClassInfo Class;
    // The log the next window writes to.
    static FetchLog* log;

    platform::Ref<update::HTTPSocket> hp() const;

protected:
    void Layout() override;
    void CreateControls() override;

private:
    void hp_PageReceived(update::HTTPSocket& socket, const QString& url, std::int32_t status,
        update::InternetHeaders* headers, const QString& content);
    void hp_Error(update::HTTPSocket& socket, std::int32_t code);

    FetchLog* log_ = nullptr;
};

// The open fetch window, built when none is.
platform::Ref<FetchWindow> OpenFetchWindow(FetchLog& log);

} // namespace tessary::test
