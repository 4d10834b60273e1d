// The picture that the core draws through its drawing port (the run's timeline), painted with
// QPainter into a view that scrolls up and down where the picture is taller than the view.
#pragma once

#include <QAbstractScrollArea>

#include <functional>
#include <string>

#include "core/DrawingPort.h"

class TimelineView : public QAbstractScrollArea {
    Q_OBJECT

public:
    // Draws the part of the picture from row top, height rows down, in a picture that wide.
    using Drawing = std::function<void(zur::DrawingPort& port, int width, int top, int height)>;
    // lineHeight: the window's, in which the core places a line of text.
    TimelineView(int lineHeight, QWidget* parent);

    // What draws the picture, and what tells it in words for assistive technology.
    void SetDrawing(Drawing drawing, std::function<std::string()> text);
    // What the picture shows has changed, and it is this high now.
    void PictureChanged(int height);
    // The picture told in words.
    QString Description() const;
    // The bars of crossings that the last painting drew.
    int BarsDrawn() const { return barsDrawn_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void SetRange();

    int lineHeight_;
    int height_ = 0;
    int barsDrawn_ = 0;
    Drawing drawing_;
    std::function<std::string()> text_;
};
