#pragma once

#include <functional>
#include <span>
#include <vector>

#include <QString>

class QWidget;

namespace stavon {

struct KindDescription;

// The answer to values typed in an object's dialog: an empty message accepts them;
// otherwise the dialog shows the message and stays open with the field (an index in the
// kind's field order) selected.
struct DialogRefusal {
    QString message;
    int field = 0;
};

// The case of a load, for the "Load case" box its dialog shows on a beam with two or more
// load cases: the names of the beam's cases in order and the one chosen.
struct LoadCaseChoice {
    std::vector<QString> names;
    int index = 0;
};

// The questions the editing of a beam window asks the user: the data-entry dialog of each
// kind of object. The shell supplies them.
class ObjectDialogs {
public:
    // Asked on OK with the values typed (one per field of the kind, in model units).
    using Check = std::function<DialogRefusal(std::span<const double> values)>;

    virtual ~ObjectDialogs() = default;

    // Shows the dialog of the kind with *values (in the kind's field order) on a beam of
    // beamLength m. On OK the values are read and checked; a refused value keeps the dialog
    // open with what was typed. True with the accepted values in *values after OK, false
    // after Cancel. With loadCase (null: no box) the dialog shows a "Load case" box under its
    // fields, starting at loadCase->index, and gives the case chosen back there after OK.
    virtual bool AskObject(QWidget* owner, const KindDescription& kind, double beamLength, std::vector<double>* values,
                           const Check& check, LoadCaseChoice* loadCase) = 0;
};

}  // namespace stavon
