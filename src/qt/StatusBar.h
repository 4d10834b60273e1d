// A status bar of fixed panels: each panel has its extent, its text and its bevel.
#pragma once

#include <QWidget>

#include <span>
#include <vector>

#include "core/Forms.h"

class QLabel;
class QSizeGrip;

class StatusBar : public QWidget {
public:
    StatusBar(std::span<const zur::StatusPanelDescription> panels, QWidget* parent);

    QLabel* Panel(int i) const { return panels_[std::size_t(i)]; }
    void SetPanelText(int i, const QString& text);
    void SetPanelBevel(int i, zur::PanelBevel bevel);
    // Tells assistive technology of every panel's text as it now stands.
    void Announce();
    zur::PanelBevel PanelBevel(int i) const;
    QSizeGrip* SizeGrip() const { return grip_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::span<const zur::StatusPanelDescription> panelsDescription_;  // of a description, which lives on
    std::vector<QLabel*> panels_;
    QSizeGrip* grip_;
};
