/*
 * Registers this object as the desktop-services handler for both schemes in kSchemes on
 * construction, adds each URL that reaches Open to urls as a string, and unregisters both on
 * destruction.
 */
#include "tests/support/url_capture.h"

#include <QDesktopServices>

namespace tessary::test {

namespace {
const char* const kSchemes[] = { "http", "mailto" };
}

UrlCapture::UrlCapture()
{
    for (const char* scheme : kSchemes)
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "Open");
}

UrlCapture::~UrlCapture()
{
    for (const char* scheme : kSchemes)
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

void UrlCapture::Open(const QUrl& url)
{
    urls << url.toString();
}

} // namespace tessary::test
