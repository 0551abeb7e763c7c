#include "app/remembereddisplaymodes.h"

#include <QSettings>
#include <QStringList>
#include <QVariant>

namespace stavon {

namespace {

constexpr const char* kKey = "View/DisplayModes";

// The settings spell the modes as words, so that the entry reads and survives a new mode.
struct ModeWord {
    const char* word;
    bool DisplayModes::*flag;
};
constexpr ModeWord kWords[] = {
    {"beam", &DisplayModes::m_showBeam},
    {"shear", &DisplayModes::m_showShearForce},
    {"moment", &DisplayModes::m_showBendingMoment},
    {"displacement", &DisplayModes::m_showDisplacement},
    {"values", &DisplayModes::m_showValues},
    {"dimensions", &DisplayModes::m_showDimensions},
};

}  // namespace

DisplayModes RememberedDisplayModes()
{
    const QSettings settings;
    if (!settings.contains(kKey)) return DisplayModes{};
    // Written by the program the entry is one text; an entry written by hand without quotes
    // ("beam,moment") reads as a list of words.
    const QVariant entry = settings.value(kKey);
    const QStringList words = entry.typeId() == QMetaType::QStringList
                                  ? entry.toStringList()
                                  : entry.toString().split(QLatin1Char(','), Qt::SkipEmptyParts);
    DisplayModes modes;
    for (const ModeWord& mode : kWords) modes.*mode.flag = false;
    for (const QString& word : words) {
        bool known = false;
        for (const ModeWord& mode : kWords) {
            if (word == QLatin1String(mode.word)) {
                modes.*mode.flag = true;
                known = true;
            }
        }
        if (!known) return DisplayModes{};
    }
    return modes;
}

void RememberDisplayModes(const DisplayModes& modes)
{
    QStringList words;
    for (const ModeWord& mode : kWords) {
        if (modes.*mode.flag) words << QLatin1String(mode.word);
    }
    QSettings().setValue(kKey, words.join(QLatin1Char(',')));
}

}  // namespace stavon
