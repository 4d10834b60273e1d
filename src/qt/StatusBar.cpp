// Panels laid out at their designed extents, with the size grip at the right end.
#include "qt/StatusBar.h"

#include <QAccessible>
#include <QLabel>
#include <QSizeGrip>

StatusBar::StatusBar(std::span<const zur::StatusPanelDescription> panels, QWidget* parent)
    : QWidget(parent), panelsDescription_(panels), grip_(new QSizeGrip(this)) {
    for (std::size_t i = 0; i < panels.size(); ++i) {
        auto* panel = new QLabel(this);
        if (panels[i].Centred) panel->setAlignment(Qt::AlignCenter);
        if (!panels[i].AccessibleName.empty())
            panel->setAccessibleName(QString::fromUtf8(panels[i].AccessibleName.data(), qsizetype(panels[i].AccessibleName.size())));
        panel->setObjectName(QString("Panel%1").arg(i));
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        panel->setIndent(2);
        panel->setTextFormat(Qt::PlainText);
        panels_.push_back(panel);
    }
    grip_->raise();
}

void StatusBar::SetPanelText(int i, const QString& text) { Panel(i)->setText(text); }

void StatusBar::Announce() {
    // Assistive technology reads each panel by its text; the focus stays where it is.
    for (QLabel* panel : panels_) {
        QAccessibleEvent changed(panel, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

void StatusBar::SetPanelBevel(int i, zur::PanelBevel bevel) {
    Panel(i)->setFrameShadow(bevel == zur::PanelBevel::Raised ? QFrame::Raised : QFrame::Sunken);
}

zur::PanelBevel StatusBar::PanelBevel(int i) const {
    return Panel(i)->frameShadow() == QFrame::Raised ? zur::PanelBevel::Raised : zur::PanelBevel::Lowered;
}

void StatusBar::resizeEvent(QResizeEvent*) {
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        const zur::PanelSpan span = zur::PanelSpanOf(panelsDescription_, i, width());
        panels_[i]->setGeometry(span.Left, 0, span.Right - span.Left, height());
    }
    const QSize grip = grip_->sizeHint().boundedTo(QSize(height(), height()));
    grip_->setGeometry(width() - grip.width(), height() - grip.height(), grip.width(), grip.height());
}
