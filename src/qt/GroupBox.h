// A framed group with its caption set into the etched frame line, 8 pixels in from the left.
#pragma once

#include <QGroupBox>

class GroupBox : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent* event) override;
};
