#pragma once

#include "platform/event.h"
#include "platform/net/tcp_socket.h"
#include "update/internet_headers.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>

namespace tessary::update {

// One asynchronous HTTP/1.0 GET over the platform's TCP socket (a non-visual control that a
// window holds by name like its other controls; it derives, through the platform's TCP socket
// class, from platform::Control, so Window::New<C>() / AddControl / ControlAs work for it, and
// a layout stream with "Address" (String) and "Port" (Int32) applies to it with
// platform::SetProperties).
class HTTPSocket : public platform::TCPSocket {
public:
    // The most body bytes a page holds: a server that streams without end cannot exhaust the
    // memory. The connection is closed when they have arrived and the page is delivered.
    static constexpr std::int32_t kMaxBody = 1 << 20;

    explicit HTTPSocket(platform::Window& owner);
    void Constructor(); // HTTPSocket.Constructor: DefaultPort 80, preset headers
    void Get(const QString& url); // returns at once

    // Raised at most once per Get, on the main thread; `headers` is null when no header block
    // arrived; `content` is the body as DecodedText reads it: UTF-8, or Latin-1 when the bytes
    // are no valid UTF-8.
    platform::Event<void(HTTPSocket&, const QString& url, std::int32_t status,
        InternetHeaders* headers, const QString& content)>
        PageReceived;
    // Raised only when no connection could be made, with the platform socket's error code.
    platform::Event<void(HTTPSocket&, std::int32_t code)> Error;
    // Raised on the way: the connection stands; the header block is parsed; a part of the body
    // was taken (bytes so far, announced length or 0, the new bytes).
    platform::Event<void(HTTPSocket&)> Connected;
    platform::Event<void(HTTPSocket&, InternetHeaders* headers, std::int32_t status)>
        HeadersReceived;
    platform::Event<void(HTTPSocket&, std::int32_t bytesReceived, std::int32_t totalBytes,
        const QByteArray& newData)>
        ReceiveProgress;

    std::int32_t DefaultPort() const { return defaultPort_; }
    void SetDefaultPort(std::int32_t v) { defaultPort_ = v; }
    // The headers sent with every request.
    InternetHeaders& RequestHeaders() { return requestHeaders_; }
    // The code of the last failed connection; 0 at the start of each request.
    std::int32_t ErrorCode() const { return errorCode_; }

    void CloseControl() override;

protected:
    void HandleConnected() override;
    void HandleDataAvailable() override;
    void HandleError() override;

private:
    // Takes what is waiting: the header block once it is complete, then body bytes.
    void TakeData();
    bool TakeHeaderBlock();
    void TakeBody();
    void DeliverPage();

    std::int32_t defaultPort_ = 80;
    InternetHeaders requestHeaders_;
    std::int32_t errorCode_ = 0;
    bool threadProtection_ = false;
    bool connectionValid_ = false;
    QString server_, path_, processingURL_;
    QString httpAction_;

    std::unique_ptr<InternetHeaders> pageHeaders_;
    std::int32_t httpStatusCode_ = 0;
    // Announced length (held to kMaxBody; 0 when none), bytes still expected, bytes taken.
    std::int32_t totalLength_ = 0, contentLength_ = 0, currentLength_ = 0;
    QByteArray pageBuffer_;
    bool pageComplete_ = false;
};

} // namespace tessary::update
