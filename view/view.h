#pragma once

#include <QAbstractScrollArea>
#include <QSize>

#include "view/displaymodes.h"

class QPrinter;

namespace stavon {

class Document;

// The beam window: shows one document's beam and, below it, its result diagrams. Each view
// keeps its own display modes. The picture is laid out from the client area (the viewport);
// the scrollable size is a fixed 100 by 100, so scroll bars appear only while the client
// area is smaller. Every paint composes the clip box in an off-screen image and draws it in
// one call, and paints every pixel itself, so the background is never erased first.
class View : public QAbstractScrollArea {
    Q_OBJECT

public:
    // document is not owned and must outlive the view. The view repaints completely on
    // every update of the document.
    explicit View(Document* document, QWidget* parent = nullptr);
    ~View() override;

    Document* GetDocument() const { return m_document; }
    DisplayModes Modes() const;
    // Stores the modes and repaints.
    void SetModes(const DisplayModes& modes);
    // Size of the client area in pixels, from which the picture is laid out.
    QSize ClientSize() const;

    // Shows the print dialog for printer; true when the user chose to print.
    bool OnPreparePrinting(QPrinter* printer);
    // Prints the picture as one page on printer.
    void Print(QPrinter* printer);
    // The print command: dialog, then one page.
    void OnFilePrint();

    // Display modes; change them through SetModes or call viewport()->update() after.
    bool m_showBeam = true;
    bool m_showShearForce = false;
    bool m_showBendingMoment = true;
    bool m_showDisplacement = false;
    bool m_showValues = false;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void OnUpdate();
    void UpdateScrollBars();

    Document* m_document;  // not owned
    int m_listenerId = 0;
};

}  // namespace stavon
