#pragma once

#include "platform/object.h"
#include "platform/refcounted.h"

#include <QString>

#include <memory>

class QFont;
class QPainter;
class QPaintDevice;
class QPrinter;

namespace platform {

// The drawing surface of one print job. Coordinates are points, from the top-left corner of the
// printable area, half an inch in from the paper's edges (540 x 720 on a Letter page). The job
// is finished when the last reference to the surface goes.
class Graphics : public RefCounted {
public:
    // Starts the job on a printer that the print dialog has set up.
    explicit Graphics(std::unique_ptr<QPrinter> printer);
    ~Graphics() override;

    // False when the job could not start (the printer or the file cannot be opened).
    bool IsActive() const;

    // The font and colour of the following drawing. "System" is the standard interface font; a
    // size of 0 its standard size.
    QString TextFont() const { return textFont_; }
    void SetTextFont(QString v);
    double TextSize() const { return textSize_; }
    void SetTextSize(double v);
    bool Bold() const { return bold_; }
    void SetBold(bool v);
    Color ForeColor() const { return foreColor_; }
    void SetForeColor(Color v);

    // Draws the text as one line, without wrapping, its baseline at y.
    void DrawString(const QString& text, double x, double y);
    // Ends the current page and starts the next.
    void NextPage();

    // For text laid out elsewhere: the current font as Qt's, the painter and the device.
    QFont Font() const;
    QPainter& Painter() const { return *painter_; }
    const QPaintDevice* Device() const;

private:
    void ApplyFont();
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    QString textFont_ = QStringLiteral("System");
    double textSize_ = 0;
    bool bold_ = false;
    Color foreColor_;
};

} // namespace platform
