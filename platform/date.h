#pragma once

#include <QDateTime>
#include <QString>

namespace platform {

// A moment in local time, made as the current one (Date), shown in the user's locale.
class Date {
public:
    Date() : moment_(QDateTime::currentDateTime()) { }
    explicit Date(QDateTime moment) : moment_(std::move(moment)) { }

    // The time and the date in the locale's short formats.
    QString ShortTime() const;
    QString ShortDate() const;

private:
    QDateTime moment_;
};

} // namespace platform
