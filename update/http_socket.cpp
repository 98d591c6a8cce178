#include "update/http_socket.h"

#include "update/http_response.h"

namespace tessary::update {

HTTPSocket::HTTPSocket(platform::Window& owner) : TCPSocket(owner) { }

void HTTPSocket::Constructor()
{
    defaultPort_ = 80;
    requestHeaders_.SetHeader(QStringLiteral("Accept"), QStringLiteral("*/*"));
    requestHeaders_.SetHeader(QStringLiteral("Accept-Language"), QStringLiteral("en"));
    requestHeaders_.SetHeader(QStringLiteral("Content-length"), QStringLiteral("0"));
}

void HTTPSocket::Get(const QString& url)
{
    errorCode_ = 0;
    // The scheme is not looked at: the connection is plain TCP whatever the URL names.
    const qsizetype scheme = url.indexOf(u"://");
    const QString rest = scheme < 0 ? url : url.mid(scheme + 3);
    const qsizetype slash = rest.indexOf(u'/');
    server_ = slash < 0 ? rest : rest.left(slash);
    path_ = slash < 0 ? QStringLiteral("/") : rest.mid(slash);
    const qsizetype colon = server_.indexOf(u':');
    const std::int32_t port = colon < 0 ? 0 : IntegerValue(QStringView(server_).mid(colon + 1));
    SetAddress(colon < 0 ? server_ : server_.left(colon));
    SetPort(port == 0 ? defaultPort_ : port);

    processingURL_ = url;
    httpAction_ = QStringLiteral("GET");
    // Whatever an earlier request left is over: its connection is closed and it never counts
    // as this one's.
    connectionValid_ = false;
    Close();
    Purge();
    Connect();
}

void HTTPSocket::HandleConnected()
{
    connectionValid_ = true;
    pageBuffer_.clear();
    pageHeaders_.reset();
    httpStatusCode_ = totalLength_ = contentLength_ = currentLength_ = 0;
    pageComplete_ = false;
    Connected.Raise(*this);

    requestHeaders_.SetHeader(QStringLiteral("Host"), server_);
    // A GET has no content, so no length or type of one goes out.
    requestHeaders_.Delete(QStringLiteral("Content-type"));
    requestHeaders_.Delete(QStringLiteral("Content-length"));
    QStringList lines;
    for (const InternetHeaders::Header& header : requestHeaders_.Headers())
        lines << header.name + QStringLiteral(": ") + header.value;
    const QString request = httpAction_ + u' ' + path_ + QStringLiteral(" HTTP/1.0\r\n")
        + lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n\r\n");
    Write(request.toUtf8());
}

void HTTPSocket::HandleDataAvailable()
{
    TakeData();
}

void HTTPSocket::HandleError()
{
    const bool wasConnected = connectionValid_;
    connectionValid_ = false;
    if (wasConnected) {
        // The end of the connection ends the page with what has arrived.
        TakeData();
        DeliverPage();
    } else {
        errorCode_ = LastErrorCode();
        Error.Raise(*this, errorCode_);
    }
}

void HTTPSocket::TakeData()
{
    // A data event that arrives while an earlier one is being handled leaves its bytes waiting
    // for the next event or the end of the connection.
    if (threadProtection_)
        return;
    threadProtection_ = true;
    if (pageHeaders_ || TakeHeaderBlock())
        TakeBody();
    threadProtection_ = false;
}

bool HTTPSocket::TakeHeaderBlock()
{
    const QByteArray waiting = Lookahead();
    const EmptyLine end = FindEmptyLine(waiting);
    if (end.at < 0) {
        // A head that never ends is held to the same bound as a body.
        if (waiting.size() > kMaxBody) {
            Close();
            DeliverPage();
        }
        return false;
    }
    const QByteArray block = Read(end.at);
    Read(end.length);

    ResponseHead head = ParseHead(block);
    pageHeaders_ = std::move(head.headers);
    httpStatusCode_ = head.status;
    totalLength_ = contentLength_
        = AnnouncedLength(pageHeaders_->Value(QStringLiteral("Content-length")), kMaxBody);
    // The body goes straight into room made for it once.
    if (totalLength_ > 0)
        pageBuffer_.reserve(totalLength_);
    HeadersReceived.Raise(*this, pageHeaders_.get(), httpStatusCode_);
    return true;
}

void HTTPSocket::TakeBody()
{
    if (pageComplete_)
        return;
    const qint64 want = totalLength_ > 0 ? contentLength_ : kMaxBody - currentLength_;
    const qsizetype before = pageBuffer_.size();
    const qint64 taken = ReadInto(pageBuffer_, want);
    if (taken > 0) {
        currentLength_ += std::int32_t(taken);
        if (totalLength_ > 0)
            contentLength_ -= std::int32_t(taken);
        ReceiveProgress.Raise(*this, currentLength_, totalLength_,
            QByteArray::fromRawData(pageBuffer_.constData() + before, taken));
    }
    if ((totalLength_ > 0 && currentLength_ >= totalLength_) || currentLength_ >= kMaxBody) {
        Close();
        DeliverPage();
    }
}

void HTTPSocket::DeliverPage()
{
    if (pageComplete_)
        return;
    pageComplete_ = true;
    const QString content = DecodedText(QByteArrayView(pageBuffer_.constData(), currentLength_));
    // The text holds the page from now on.
    pageBuffer_ = QByteArray();
    PageReceived.Raise(*this, processingURL_, httpStatusCode_, pageHeaders_.get(), content);
}

void HTTPSocket::CloseControl()
{
    PageReceived.Unbind();
    Error.Unbind();
    Connected.Unbind();
    HeadersReceived.Unbind();
    ReceiveProgress.Unbind();
    TCPSocket::CloseControl();
}

} // namespace tessary::update
