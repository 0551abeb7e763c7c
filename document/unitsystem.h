#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "document/quantity.h"
#include "document/unit.h"

namespace stavon {

// The four sets of units a person chooses from.
enum class UnitPreset {
    Default,           // m, kN, kNm, kN/m; E N/mm², I cm⁴, A cm², displacement mm
    NewtonMillimetre,  // mm, N, N·mm, N/mm; N/mm², mm⁴, mm², mm
    KipFoot,           // ft, kip, kip·ft, kip/ft; ksi, in⁴, in², in
    KipInch,           // in, kip, kip·in, kip/in; ksi, in⁴, in², in
};

struct UnitPresetDescription {
    UnitPreset preset;
    const char* title;  // for a person: "Default", "N, mm", "kip, ft", "kip, in"
    const char* key;    // for the command line: "N-mm", "kip-ft", "kip-in" ("default" for Default)
};

std::span<const UnitPresetDescription> AllUnitPresets();

// The unit in which each quantity is shown and typed where a person reads or types a number.
// The model, the files and the engine never see it: they keep the model's units.
class UnitSystem {
public:
    // The window's units as they have always been (the Default preset).
    UnitSystem();

    static UnitSystem OfPreset(UnitPreset preset);
    // The model's own units: m, kN, kNm, kN/m, kNm/rad, kN/m², m⁴, m², displacement m, rad
    // (the command line's "kN-m").
    static UnitSystem ModelUnits();
    // The units the command line's --units names: "kN-m" (the model's), "N-mm", "kip-ft",
    // "kip-in"; nothing for another name.
    static std::optional<UnitSystem> OfCommandLineName(std::string_view name);

    const Unit& Of(Quantity quantity) const { return *m_units[Index(quantity)]; }
    // Shows the quantity in unit; false (and nothing changed) when the unit does not
    // measure the quantity's dimension.
    bool Set(Quantity quantity, const Unit& unit);

    // The preset this system is exactly, if any.
    std::optional<UnitPreset> MatchingPreset() const;

    // As the settings keep it: "position=m length=m force=kN ..." with the units' plain
    // spellings, and back; a text with an unknown key or unit, or a unit that does not fit
    // its quantity, reads as nothing. A quantity the text leaves out keeps the Default unit.
    std::string Text() const;
    static std::optional<UnitSystem> FromText(std::string_view text);

    bool operator==(const UnitSystem& other) const = default;

private:
    struct ModelTag {};
    explicit UnitSystem(ModelTag);

    static std::size_t Index(Quantity quantity) { return static_cast<std::size_t>(quantity); }

    std::array<const Unit*, 12> m_units;
};

// The key of a quantity in a UnitSystem's text: "position", "distributed_load", ...
const char* QuantityKey(Quantity quantity);

}  // namespace stavon
