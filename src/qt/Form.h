// A window of the Linux program: built from the core's description, it is that window's port, hands
// each control's event to the handler its description names, and closes, minimises and resizes as
// the description says. It holds no rule of the program's own.
#pragma once

#include <QWidget>

#include "core/Program.h"
#include "qt/FormBuilder.h"

class QMenu;
class QTimer;

class Form : public QWidget, public zur::WindowPort {
    Q_OBJECT

public:
    // Attaches itself to the program as the window's port; the program outlives the window.
    Form(const zur::FormDescription& form, zur::TProgram& program);
    ~Form() override;

    const zur::FormDescription& Description() const { return form_; }
    // The control of that name, as the kind it was made as.
    template <typename T>
    T* Get(std::string_view name) const {
        return controls_.Get<T>(name);
    }
    // Calls TRun::MoveWithGroup while the run has it on.
    QTimer* Timer() const { return timer_; }

    void SetText(std::string_view control, const std::string& text) override;
    std::string Text(std::string_view control) const override;
    void SetEnabled(std::string_view control, bool enabled) override;
    void SetLeft(std::string_view control, int left) override;
    void SetPanelText(std::string_view control, int panel, const std::string& text) override;
    void SetPanelBevel(std::string_view control, int panel, zur::PanelBevel bevel) override;
    void SetTimerEnabled(bool enabled) override;
    void ShowBox(const zur::BoxDescription& box) override;
    void SetClipboardText(const std::string& text) override;
    void ShowInFront() override;

    // The run's context menu as it now stands, and the menu opened at a point of the screen.
    void FillRunMenu(QMenu& menu);
    void OpenRunMenu(QPoint globalPosition);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    zur::TProgram& program_;

private:
    const zur::FormDescription& form_;
    FormControls controls_;
    QTimer* timer_;
    std::vector<QWidget*> hiddenByMinimise_;  // the windows that went down with this one
};
