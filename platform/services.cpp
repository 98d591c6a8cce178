/*
 * Passes an address to the desktop to open, ignoring the result of openUrl.
 */
#include "platform/services.h"

#include "platform/exceptions.h"

#include <QDesktopServices>
#include <QUrl>

namespace platform {

void ShowURL(const QString& url)
{
    RequireMainThread();
    QDesktopServices::openUrl(QUrl(url));
}

} // namespace platform
