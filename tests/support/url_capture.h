#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>

namespace tessary::test {

// While it lives, the "http" and "mailto" addresses handed to the system are recorded here
// instead of being opened.
class UrlCapture : public QObject {
    Q_OBJECT
public:
    UrlCapture();
    ~UrlCapture() override;

    QStringList urls;

public Q_SLOTS:
    void Open(const QUrl& url);
};

} // namespace tessary::test
