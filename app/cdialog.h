#pragma once

#include <map>
#include <span>

#include <QDialog>
#include <QRect>
#include <QSize>

namespace stavon {

class CDataExchange;

// One control of a dialog template. Positions and sizes are dialog units: a quarter of the
// dialog font's average character width across, an eighth of its height down.
struct DialogControl {
    enum class Kind {
        Static,      // a label
        Edit,        // a single-line number field, a tab stop
        Button,      // id 1 is OK (the default button), id 2 Cancel
        RadioFirst,  // an automatic radio button that starts a group, a tab stop
        Radio,       // a further automatic radio button of the group
    };
    Kind kind;
    int id;  // -1 for labels
    const char* text;  // UTF-8
    int x;
    int y;
    int cx;
    int cy;
};

// A dialog template: title, position (kept from the templates' source; every dialog opens
// centred on its owner's window) and client size in dialog units, and the controls in template order, which is also the tab order.
struct DialogTemplate {
    const char* title;
    int x;
    int y;
    int cx;
    int cy;
    std::span<const DialogControl> controls;
};

// A modal dialog built from a template in the font "Tahoma" at 8 points (or what the system
// puts in its place), centred on its owner's window, with a close button and neither
// minimise nor maximise. Members are exchanged with the controls by DoDataExchange: into the
// controls when the dialog opens, back on OK; a refused field keeps the dialog open.
class CDialog : public QDialog {
    Q_OBJECT

public:
    CDialog(const DialogTemplate& dialogTemplate, QWidget* parent);
    ~CDialog() override;

    // Shows the dialog modally; IDOK when it ended with OK (members hold the new values),
    // IDCANCEL otherwise.
    int DoModal();
    // saveAndValidate: controls to members, false when a field was refused; otherwise
    // members to controls.
    bool UpdateData(bool saveAndValidate = true);
    // The control with the given id, or null.
    QWidget* GetDlgItem(int id) const;

    // Pixels of 4 horizontal and 8 vertical dialog units in the dialog font.
    QSize DialogBaseUnits() const;
    // A rectangle in dialog units converted to pixels.
    QRect MapDialogRect(int x, int y, int cx, int cy) const;

    // OK: reads the fields back and closes with IDOK unless one is refused.
    void accept() override;
    // Cancel and Escape: closes with IDCANCEL without reading anything.
    void reject() override;

protected:
    // Before the dialog shows: writes the members into the controls. Returns true to let
    // the first tab stop take the focus.
    virtual bool OnInitDialog();
    virtual void DoDataExchange(CDataExchange* pDX);
    // On OK, after every field was read: false keeps the dialog open (the override has
    // told the user why).
    virtual bool CheckAccepted() { return true; }

private:
    void CreateControls(const DialogTemplate& dialogTemplate);

    std::map<int, QWidget*> m_items;  // children, by control id
};

}  // namespace stavon
