/*
 * Formats the held moment's time and date in the current default locale's short formats.
 */
#include "platform/date.h"

#include <QLocale>

namespace platform {

QString Date::ShortTime() const
{
    return QLocale().toString(moment_.time(), QLocale::ShortFormat);
}

QString Date::ShortDate() const
{
    return QLocale().toString(moment_.date(), QLocale::ShortFormat);
}

} // namespace platform
