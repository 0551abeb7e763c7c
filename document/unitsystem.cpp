/*
 * Keeps one unit per quantity as a pointer into the unit table, and builds such sets from presets,
 * command line names or settings text. Presets are lists of plain unit names that Built resolves
 * and stores through Set, which guards the rule that a unit measures its quantity's dimension.
 * Because the units come from the one table, two systems are equal exactly when their pointers
 * are.
 */
#include "document/unitsystem.h"

#include <cassert>

namespace stavon {

namespace {

constexpr UnitPresetDescription kPresets[] = {
    {UnitPreset::Default, "Default", "default"},
    {UnitPreset::NewtonMillimetre, "N, mm", "N-mm"},
    {UnitPreset::KipFoot, "kip, ft", "kip-ft"},
    {UnitPreset::KipInch, "kip, in", "kip-in"},
};

// A preset's units by plain spelling, in the order: position and length, force, moment,
// distributed load, E, I, A, displacement, slope, spring, rotational spring.
struct PresetUnits {
    // Serves both Position and Length in Built.
    const char* length;
    const char* force;
    const char* moment;
    const char* distributedLoad;
    const char* elasticity;
    const char* inertia;
    const char* area;
    const char* displacement;
    const char* slope;
    const char* stiffness;
    const char* rotationalStiffness;
};

// The names here and in the presets below must match the plain names of the unit table letter for
// letter, or Named finds nothing.
constexpr PresetUnits kDefault{"m", "kN", "kNm", "kN/m", "N/mm^2", "cm^4", "cm^2", "mm", "rad", "kN/m", "kNm/rad"};
constexpr PresetUnits kNewtonMillimetre{"mm",     "N",     "N-mm",  "N/mm", "N/mm^2",  "mm^4",
                                        "mm^2",   "mm",    "rad",   "N/mm", "N-mm/rad"};
constexpr PresetUnits kKipFoot{"ft", "kip", "kip-ft", "kip/ft", "ksi", "in^4", "in^2", "in", "rad", "kip/in", "kip-ft/rad"};
constexpr PresetUnits kKipInch{"in", "kip", "kip-in", "kip/in", "ksi", "in^4", "in^2", "in", "rad", "kip/in", "kip-in/rad"};

// Only for names written in this file, which must exist in the table. Text from outside goes
// through UnitByPlainName with a check for null, as in FromText.
const Unit& Named(const char* plain)
{
    const Unit* unit = UnitByPlainName(plain);
    assert(unit != nullptr);
    return *unit;
}

UnitSystem Built(const PresetUnits& units)
{
    // Starts from the model's units, not from a default-constructed system: the default
    // constructor itself calls Built to fill its static, and would re-enter that initialisation.
    UnitSystem system = UnitSystem::ModelUnits();
    const struct {
        Quantity quantity;
        const char* plain;
    } choices[] = {
        {Quantity::Position, units.length},
        {Quantity::Length, units.length},
        {Quantity::Force, units.force},
        {Quantity::Moment, units.moment},
        {Quantity::DistributedLoad, units.distributedLoad},
        {Quantity::Stiffness, units.stiffness},
        {Quantity::RotationalStiffness, units.rotationalStiffness},
        {Quantity::Elasticity, units.elasticity},
        {Quantity::Inertia, units.inertia},
        {Quantity::Area, units.area},
        {Quantity::Displacement, units.displacement},
        {Quantity::Slope, units.slope},
    };
    for (const auto& choice : choices) {
        // Set is called outside the assert, because a build with NDEBUG drops the assert's whole
        // expression and would leave the units unset.
        [[maybe_unused]] const bool fits = system.Set(choice.quantity, Named(choice.plain));
        assert(fits);
    }
    return system;
}

const PresetUnits& UnitsOfPreset(UnitPreset preset)
{
    switch (preset) {
    case UnitPreset::Default: return kDefault;
    case UnitPreset::NewtonMillimetre: return kNewtonMillimetre;
    case UnitPreset::KipFoot: return kKipFoot;
    case UnitPreset::KipInch: return kKipInch;
    }
    // Reached only by a value outside the enumeration.
    return kDefault;
}

}  // namespace

std::span<const UnitPresetDescription> AllUnitPresets()
{
    return kPresets;
}

// These keys end up in stored text. Renaming one makes FromText reject the whole of any text that
// holds the old key.
const char* QuantityKey(Quantity quantity)
{
    switch (quantity) {
    case Quantity::Position: return "position";
    case Quantity::Length: return "length";
    case Quantity::Force: return "force";
    case Quantity::Moment: return "moment";
    case Quantity::DistributedLoad: return "distributed_load";
    case Quantity::Stiffness: return "stiffness";
    case Quantity::RotationalStiffness: return "rotational_stiffness";
    case Quantity::Elasticity: return "elasticity";
    case Quantity::Inertia: return "inertia";
    case Quantity::Area: return "area";
    case Quantity::Displacement: return "displacement";
    case Quantity::Slope: return "slope";
    }
    return "";
}

UnitSystem::UnitSystem(ModelTag)
{
    // The array has no initialiser of its own, so this loop must reach every slot before Of
    // dereferences one.
    for (Quantity quantity : AllQuantities()) m_units[Index(quantity)] = &ModelUnitOf(DimensionOf(quantity));
}

UnitSystem::UnitSystem()
{
    // Built on first use and then kept, so later default systems only copy the pointers.
    static const UnitSystem defaults = Built(kDefault);
    m_units = defaults.m_units;
}


UnitSystem UnitSystem::OfPreset(UnitPreset preset)
{
    return Built(UnitsOfPreset(preset));
}

UnitSystem UnitSystem::ModelUnits()
{
    return UnitSystem(ModelTag{});
}

std::optional<UnitSystem> UnitSystem::OfCommandLineName(std::string_view name)
{
    // The model's units are not among the presets, so their name is handled here.
    if (name == "kN-m") return ModelUnits();
    for (const UnitPresetDescription& preset : kPresets) {
        // Names are compared exactly, and "default" is passed over, so it gives nothing.
        if (preset.preset != UnitPreset::Default && name == preset.key) return OfPreset(preset.preset);
    }
    return std::nullopt;
}

bool UnitSystem::Set(Quantity quantity, const Unit& unit)
{
    if (unit.dimension != DimensionOf(quantity)) return false;
    // Keeps the address, so unit must outlive the system; an entry of the unit table does.
    m_units[Index(quantity)] = &unit;
    return true;
}

std::optional<UnitPreset> UnitSystem::MatchingPreset() const
{
    for (const UnitPresetDescription& preset : kPresets) {
        // Every quantity has to agree by pointer. Default with E changed from N/mm² to MPa matches
        // no preset, although the two units are equally large.
        if (*this == OfPreset(preset.preset)) return preset.preset;
    }
    return std::nullopt;
}

// Can be split again by FromText because neither the keys nor the plain unit names contain a space
// or an equals sign.
std::string UnitSystem::Text() const
{
    std::string text;
    for (Quantity quantity : AllQuantities()) {
        if (!text.empty()) text += ' ';
        text += QuantityKey(quantity);
        text += '=';
        text += Of(quantity).plain;
    }
    return text;
}

std::optional<UnitSystem> UnitSystem::FromText(std::string_view text)
{
    // Begins with the Default units, so "force=N moment=N-m" changes just those two and an empty
    // text gives Default. If a key comes twice, the later pair wins.
    UnitSystem system;
    while (!text.empty()) {
        const std::size_t space = text.find(' ');
        const std::string_view pair = text.substr(0, space);
        text = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
        // Doubled, leading or trailing spaces yield empty pairs, which are skipped.
        if (pair.empty()) continue;
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos) return std::nullopt;
        const std::string_view key = pair.substr(0, equals);
        const Unit* unit = UnitByPlainName(pair.substr(equals + 1));
        bool known = false;
        for (Quantity quantity : AllQuantities()) {
            if (key != QuantityKey(quantity)) continue;
            // Stays false for an unknown unit and for one of the wrong dimension, such as
            // "force=mm"; either rejects the whole text, as an unknown key does.
            known = unit != nullptr && system.Set(quantity, *unit);
            break;
        }
        if (!known) return std::nullopt;
    }
    return system;
}

}  // namespace stavon
