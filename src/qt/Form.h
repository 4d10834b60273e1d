// A window of the Linux program: built from the core's description, it is that window's port to
// the controller. It passes on what the user does in it and carries out what the controller asks,
// with the toolkit's calls only.
#pragma once

#include <QWidget>

#include <optional>

#include "core/Controller.h"
#include "qt/FormBuilder.h"

class Form : public QWidget, public zur::WindowPort {
    Q_OBJECT

public:
    // Attaches itself to the controller as the window's port, and its list boxes as the views of
    // their lists; the controller outlives the window.
    Form(const zur::FormDescription& form, zur::TController& controller);
    ~Form() override;

    const zur::FormDescription& Description() const { return form_; }
    // The control of the window, by its identifier.
    QWidget* Control(zur::ControlId control) const;
    // The identifier of a control of the window; none for any other widget.
    std::optional<zur::ControlId> IdOf(const QWidget* widget) const;

    void SetText(zur::ControlId control, const std::string& text) override;
    std::string Text(zur::ControlId control) const override;
    void SetEnabled(zur::ControlId control, bool enabled) override;
    void SetBounds(zur::ControlId control, zur::Rect bounds) override;
    void SetPanelText(zur::ControlId control, int panel, const std::string& text) override;
    void SetPanelBevel(zur::ControlId control, int panel, zur::PanelBevel bevel) override;
    void Announce(zur::ControlId bar) override;
    void SetKeyboardRow(zur::ControlId list, int row) override;
    void SetTopRow(zur::ControlId list, int row) override;
    void SetFocus(zur::ControlId control) override;
    void SetWindow(zur::WindowCommand command) override;
    void OpenMenu(zur::Point at, std::span<const zur::RunMenuItem> items) override;
    void PictureChanged(zur::ControlId picture, int height) override;
    void CloseMenu() override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Reports a key that the controller has a rule for; true when it took the key.
    bool KeyDown(const QKeyEvent& key);

    const zur::FormDescription& form_;
    zur::TController& controller_;
    FormControls controls_;
    QMetaObject::Connection focusChanges_;
};
