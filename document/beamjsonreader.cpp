/*
 * Reads the JSON text of a beam in one pass and hands back its contents, or the place and reason
 * of the first refusal. ReadBeamJson runs nlohmann's SAX parser over part of the file;
 * BeamJsonHandler takes the events, finds the place of each token itself, and switches on m_where
 * to the code for the level it is in. Cases, combinations and objects are completed at their
 * closing brace, when all their keys are known. Case names are only collected on the way and
 * resolved in Finish, which must run after a successful parse and before TakeContents.
 */
#include "document/beamjsonreader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "document/beamclasses.h"
#include "document/kinddescription.h"
#include "platform/cobject.h"

namespace stavon {

namespace {

// What a JSON value is, as the messages name it.
enum class ValueType { Null, Boolean, Number, Text, Object, List };

// The phrases carry their own article so that they fit both places in a message such as: "length"
// takes a number, not a text.
const char* TypeWords(ValueType type)
{
    switch (type) {
    case ValueType::Null: return "null";
    case ValueType::Boolean: return "true or false";
    case ValueType::Number: return "a number";
    case ValueType::Text: return "a text";
    case ValueType::Object: return "an object";
    case ValueType::List: return "a list";
    }
    return "";
}

// One value as the parser hands it over, with the byte offset where it begins.
struct Value {
    ValueType type;
    std::size_t offset;
    double number = 0.0;
    // Points at the parser's own string, which is good only during the event, so whoever needs the
    // text later copies it.
    const std::string* text = nullptr;
    bool flag = false;
};

// The keys of the beam object, in the order the writer writes them.
enum class BeamKey { Format, Version, Length, Elasticity, Inertia, Area, Cases, Combinations, Objects, None };
// The position in this array is the numeric value of the BeamKey, and kBeamKeyRequired runs
// parallel to both. A new key has to go into all three at the same place, with None kept last.
constexpr std::array<const char*, 9> kBeamKeys = {"format", "version",      "length",  "elasticity", "inertia",
                                                  "area",   "cases",        "combinations", "objects"};
constexpr bool kBeamKeyRequired[] = {true, true, true, true, true, false, false, false, true};

enum class CaseKey { Name, Action, Pattern, None };
constexpr std::array<const char*, 3> kCaseKeys = {"name", "action", "pattern"};

enum class CombinationKey { Name, State, Factors, None };
constexpr std::array<const char*, 3> kCombinationKeys = {"name", "state", "factors"};

// Turns the position of the matching name into the enum value, so the names must stand in enum
// order: "version" is found at 1 and gives BeamKey::Version. The comparison is exact, and an
// unknown name gives None.
template <class Key, std::size_t N>
Key KeyOf(const std::array<const char*, N>& keys, const std::string& key)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (key == keys[i]) return static_cast<Key>(i);
    }
    return Key::None;
}

// Keeps messages short when the file holds a huge text: of a text of 100 bytes the first 80 are
// shown, followed by three dots.
std::string Quoted(std::string_view text)
{
    std::string quoted = "\"";
    quoted.append(text.data(), std::min<std::size_t>(text.size(), 80));
    if (text.size() > 80) quoted += "...";
    return quoted + "\"";
}

// The keys of the beam objects: "kind", "case" and every field key of the nine kinds.
struct ObjectKeys {
    // These two indexes must match the first two names the constructor puts in.
    static constexpr int kKind = 0;
    static constexpr int kCase = 1;

    ObjectKeys()
    {
        names = {"kind", "case"};
        for (const KindDescription* kind : AllKinds()) {
            for (const FieldDescription& field : kind->fields) {
                // Kinds share field keys, so a key is added only the first time it turns up. Its
                // index then stands for that key in every kind, and EndObject finds out whether
                // the kind at hand has it.
                if (std::find(names.begin(), names.end(), std::string_view(field.key)) == names.end()) {
                    names.emplace_back(field.key);
                }
            }
        }
    }
    int Find(const std::string& key) const
    {
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (key == names[i]) return static_cast<int>(i);
        }
        return -1;
    }

    // Views of the strings in the kind descriptions, which must therefore outlive this list. The
    // index of a name is also its bit in PendingObject::seen, so the list must not grow past 32
    // names.
    std::vector<std::string_view> names;
};

const ObjectKeys& TheObjectKeys()
{
    // Built on the first call and shared by every reader after that.
    static const ObjectKeys keys;
    return keys;
}

// A beam object while its keys come in (in any order).
struct PendingObject {
    // The most numbers one object can hold. It also sizes the array of values in EndObject, so no
    // kind may have more fields than this.
    static constexpr int kMaxKeys = 16;
    struct Entry {
        int key;
        double number;
        std::size_t offset;  // of the key
    };

    std::size_t offset = 0;  // of its '{'
    // Both the test for repeated keys and the test for a missing "kind" read these bits: with
    // "kind" and "case" seen the value is 3.
    std::uint32_t seen = 0;  // bit per object key index
    // The key whose value comes next, or -1 when no key is waiting for one.
    int pendingKey = -1;
    std::size_t pendingOffset = 0;
    std::string kind;
    std::size_t kindOffset = 0;
    bool hasCase = false;
    std::string caseName;
    std::size_t caseOffset = 0;
    // Numbers wait here with the index of their key because "kind" may come after them, and only
    // the kind tells which fields are allowed. Entries from fieldCount on are left over from
    // earlier objects and must not be read.
    std::array<Entry, kMaxKeys> fields{};
    int fieldCount = 0;
};

// A load's case, resolved once every case is known.
struct CaseReference {
    // The index in the object list, where null entries count too.
    std::size_t object;
    std::string name;
    std::size_t offset;
};

// A combination's factor, resolved the same way.
struct FactorReference {
    std::size_t combination;
    std::string name;
    double factor;
    std::size_t offset;
};

// Where in the beam object the parser stands.
enum class Where { Start, Beam, Cases, Case, Combinations, Combination, Factors, Objects, Object, End };

// The SAX handler: takes each event of nlohmann's parser, finds where its value begins in the
// text, and checks it against the beam object. The first refusal stops the parser.
class BeamJsonHandler {
public:
    // begin and end are offsets in the whole file, and so are all offsets kept here. A beam inside
    // a larger text is thus reported at its line in the file, not at its line in the beam.
    BeamJsonHandler(std::string_view file, std::size_t begin, std::size_t end)
        : m_file(file), m_start(begin), m_end(end), m_cursor(begin)
    {
    }

    // --- nlohmann::json_sax interface: the parser calls these by its own names ---
    // NOLINTBEGIN(readability-identifier-naming)
    bool null() { return OnValue({ValueType::Null, Locate()}); }
    bool boolean(bool flag)
    {
        Value value{ValueType::Boolean, Locate()};
        value.flag = flag;
        return OnValue(value);
    }
    bool number_integer(std::int64_t number)
    {
        Value value{ValueType::Number, Locate()};
        // "-0" is the integer 0 to the parser; the sign is kept as written.
        value.number = number == 0 && m_file[value.offset] == '-' ? -0.0 : static_cast<double>(number);
        return OnValue(value);
    }
    bool number_unsigned(std::uint64_t number)
    {
        Value value{ValueType::Number, Locate()};
        // Integers above 2^53 are rounded to a double: 9007199254740993 becomes 9007199254740992.
        value.number = static_cast<double>(number);
        return OnValue(value);
    }
    bool number_float(double number, const std::string&)
    {
        Value value{ValueType::Number, Locate()};
        value.number = number;
        return OnValue(value);
    }
    bool string(std::string& text)
    {
        Value value{ValueType::Text, Locate()};
        value.text = &text;
        return OnValue(value);
    }
    bool binary(std::vector<std::uint8_t>&) { return Refuse(Locate(), "binary values are not JSON text"); }
    bool start_object(std::size_t) { return OnValue({ValueType::Object, Locate()}); }
    bool start_array(std::size_t) { return OnValue({ValueType::List, Locate()}); }
    bool key(std::string& key) { return OnKey(key, Locate()); }
    bool end_object() { return OnEndObject(Locate()); }
    bool end_array() { return OnEndArray(Locate()); }
    // Called for errors of the JSON syntax, for numbers too large for a double and for text after
    // the closing brace. Each is turned into a refusal in the same form as those of the handler's
    // own checks.
    bool parse_error(std::size_t position, const std::string& lastToken, const nlohmann::detail::exception& e)
    {
        // position counts the characters read; the last of them is where the parser stopped.
        // At the end of the text the parser points past it.
        const std::size_t offset = m_start + position >= m_end ? m_end : m_start + (position > 0 ? position - 1 : 0);
        // The beam object is closed, so the only error left is more text. m_cursor stands just
        // behind the closing brace, and skipping white space from there finds where that text
        // begins, which is a better place to point at than where the parser gave up.
        if (m_where == Where::End) {
            std::size_t after = m_cursor;
            while (after < m_end && (m_file[after] == ' ' || m_file[after] == '\t' || m_file[after] == '\n' || m_file[after] == '\r')) {
                ++after;
            }
            return Refuse(after, "there is text after the beam object");
        }
        if (e.id == 406) {
            // A number is reported at its last character: point at its start.
            const std::size_t start = offset + 1 >= lastToken.size() ? offset + 1 - lastToken.size() : 0;
            // With m_start 0 and "1e999" at offsets 10 to 14, the parser has read 15 characters,
            // so offset is 14 and start is 14 + 1 - 5 = 10.
            return Refuse(std::max(start, m_start), "the number " + Quoted(lastToken) + " is not finite");
        }
        // nlohmann's words after its own "parse error at line ..., column ...: ".
        std::string words = e.what();
        // The parser counts its line and column from the start of the range it was given, so they
        // are cut off here and RefusalDetail puts the place in the whole file in front instead.
        const std::size_t colon = words.find(": ");
        if (colon != std::string::npos) words.erase(0, colon + 2);
        return Refuse(offset, "this is not valid JSON: " + words);
    }
    // NOLINTEND(readability-identifier-naming)

    // --- After the parser ---
    // Resolves the cases of the loads and the combinations' factors once every key is known;
    // false on a refusal.
    bool Finish();
    bool Refused() const { return m_refused; }
    std::size_t RefusalOffset() const { return m_refusalOffset; }
    std::string RefusalDetail() const
    {
        std::string detail = LineAndColumn(m_file, m_refusalOffset);
        if (m_refusalObject >= 0) detail += " (objects[" + std::to_string(m_refusalObject) + "])";
        return detail + ": " + m_refusalWords;
    }
    // Moves the contents out, so it can be called only once.
    BeamContents TakeContents() { return std::move(m_contents); }

private:
    // Where the next token begins: past white space and the separators ',' and ':', which
    // the parser reports no event of. Moves past the token.
    std::size_t Locate()
    {
        const std::string_view text = m_file;
        std::size_t i = m_cursor;
        while (i < m_end) {
            const char c = text[i];
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != ',' && c != ':') break;
            ++i;
        }
        const std::size_t start = i;
        if (i < m_end) {
            const char c = text[i];
            if (c == '"') {
                ++i;
                while (i < m_end) {
                    const std::size_t stop = text.find_first_of("\"\\", i);
                    if (stop == std::string_view::npos || stop >= m_end) {
                        i = m_end;
                        break;
                    }
                    if (text[stop] == '\\') {
                        i = stop + 2;
                        continue;
                    }
                    i = stop + 1;
                    break;
                }
            } else if (c == '-' || (c >= '0' && c <= '9')) {
                // Takes the longest run of characters that can occur in a number. The parser has
                // already checked the form, so the run need not be checked again.
                while (i < m_end && (text[i] == '-' || text[i] == '+' || text[i] == '.' || text[i] == 'e' ||
                                     text[i] == 'E' || (text[i] >= '0' && text[i] <= '9'))) {
                    ++i;
                }
            } else if (c == 't' || c == 'n') {
                // true and null both have four letters.
                i += 4;
            } else if (c == 'f') {
                i += 5;
            } else {
                // What remains is a bracket or a brace, one character long.
                ++i;
            }
        }
        // The steps above can jump past the end of the range when a token is cut short.
        m_cursor = std::min(i, m_end);
        return start;
    }

    // Returns false so that callers can write "return Refuse(...)", and that false makes the
    // parser stop. Only the first refusal is kept.
    bool Refuse(std::size_t offset, std::string words)
    {
        if (!m_refused) {
            m_refused = true;
            m_refusalOffset = offset;
            m_refusalWords = std::move(words);
            // The object being read is not in the list yet, so the size of the list is its index.
            m_refusalObject = m_where == Where::Object ? static_cast<long>(m_contents.objects.size()) : -1;
        }
        return false;
    }
    // For refusals from Finish, when m_where is no longer Object and Refuse alone would name no
    // object. It sets the index after the call because Refuse writes -1 there.
    bool RefuseObject(std::size_t offset, long object, std::string words)
    {
        const bool result = Refuse(offset, std::move(words));
        m_refusalObject = object;
        return result;
    }
    bool WrongType(const Value& value, std::string_view key, ValueType wanted)
    {
        return Refuse(value.offset, Quoted(key) + " takes " + TypeWords(wanted) + ", not " + TypeWords(value.type));
    }
    // Writes to out only when the value passes; after a refusal the old number still stands.
    bool FiniteNumber(const Value& value, std::string_view key, ValueType wanted, double* out)
    {
        if (value.type != wanted) return WrongType(value, key, wanted);
        if (!std::isfinite(value.number)) return Refuse(value.offset, Quoted(key) + " is not a finite number");
        *out = value.number;
        return true;
    }
    // The text of the number that begins at offset, as written.
    std::string NumberAsWritten(std::size_t offset) const
    {
        std::size_t i = offset;
        while (i < m_end && m_file[i] != ',' && m_file[i] != '}' && m_file[i] != ']' && m_file[i] != ' ' &&
               m_file[i] != '\n' && m_file[i] != '\r' && m_file[i] != '\t') {
            ++i;
        }
        return std::string(m_file.substr(offset, i - offset));
    }

    bool OnValue(const Value& value);
    bool OnKey(const std::string& key, std::size_t offset);
    bool OnEndObject(std::size_t offset);
    bool OnEndArray(std::size_t offset);
    bool BeamValue(const Value& value);
    bool CaseValue(const Value& value);
    bool CombinationValue(const Value& value);
    bool ObjectValue(const Value& value);
    bool EndBeam();
    bool EndCase();
    bool EndCombination();
    bool EndObject();

    std::string_view m_file;
    std::size_t m_start;
    std::size_t m_end;
    std::size_t m_cursor;

    // The level whose keys and values come next. An opening brace or bracket moves it down a level
    // and the matching end moves it up again, so every path that accepts an end has to set it.
    Where m_where = Where::Start;
    BeamContents m_contents;

    // The beam object.
    std::size_t m_beamOffset = 0;
    // One bit per BeamKey: after "format" and "version" it is 1 + 2 = 3.
    std::uint32_t m_beamSeen = 0;
    BeamKey m_beamKey = BeamKey::None;
    std::size_t m_beamKeyOffset = 0;
    // Kept for every key until the end, so that Finish can point at "cases" or "combinations" long
    // after they were read.
    std::array<std::size_t, kBeamKeys.size()> m_beamKeyOffsets{};

    // The cases and combinations.
    std::vector<LoadCaseRecord> m_cases;
    std::vector<std::size_t> m_caseOffsets;
    LoadCaseRecord m_case;
    std::size_t m_caseOffset = 0;
    std::uint32_t m_caseSeen = 0;
    CaseKey m_caseKey = CaseKey::None;
    std::size_t m_caseKeyOffset = 0;
    std::size_t m_patternOffset = 0;
    CombinationRecord m_combination;
    std::size_t m_combinationOffset = 0;
    std::uint32_t m_combinationSeen = 0;
    CombinationKey m_combinationKey = CombinationKey::None;
    std::size_t m_combinationKeyOffset = 0;
    std::string m_factorKey;
    std::size_t m_factorKeyOffset = 0;
    // Factor keys are free text, so repeats are found by looking through this list, not by a bit
    // as for the fixed keys.
    std::vector<std::string> m_factorNames;  // of the combination being read
    std::vector<FactorReference> m_factors;
    std::vector<CaseReference> m_caseReferences;

    // The object being read.
    PendingObject m_object;

    bool m_refused = false;
    std::size_t m_refusalOffset = 0;
    std::string m_refusalWords;
    long m_refusalObject = -1;
};

// An opening brace or bracket arrives here as a value too, before its contents. Where such a value
// is accepted, the code also clears the state of the new level, as the same members serve one
// entry after another.
bool BeamJsonHandler::OnValue(const Value& value)
{
    switch (m_where) {
    case Where::Start:
        if (value.type != ValueType::Object) return Refuse(value.offset, "a beam file is one JSON object");
        m_where = Where::Beam;
        m_beamOffset = value.offset;
        return true;
    case Where::Beam: return BeamValue(value);
    case Where::Cases:
        if (value.type != ValueType::Object) {
            return Refuse(value.offset, std::string("each entry of \"cases\" is an object, not ") + TypeWords(value.type));
        }
        m_where = Where::Case;
        m_case = LoadCaseRecord{};
        m_caseOffset = value.offset;
        m_caseSeen = 0;
        m_caseKey = CaseKey::None;
        return true;
    case Where::Case: return CaseValue(value);
    case Where::Combinations:
        if (value.type != ValueType::Object) {
            return Refuse(value.offset,
                          std::string("each entry of \"combinations\" is an object, not ") + TypeWords(value.type));
        }
        m_where = Where::Combination;
        m_combination = CombinationRecord{};
        m_combinationOffset = value.offset;
        m_combinationSeen = 0;
        m_combinationKey = CombinationKey::None;
        m_factorNames.clear();
        return true;
    case Where::Combination: return CombinationValue(value);
    case Where::Factors:
        if (value.type != ValueType::Number) return WrongType(value, m_factorKey, ValueType::Number);
        if (!std::isfinite(value.number)) return Refuse(value.offset, "the factor of " + Quoted(m_factorKey) + " is not finite");
        // The combination is added to the table only at its closing brace, so the current size is
        // the index it will get. The case name stays a text for now because "cases" may come later
        // in the file.
        m_factors.push_back({m_contents.loadCases.combinations.size(), m_factorKey, value.number, m_factorKeyOffset});
        return true;
    case Where::Objects:
        if (value.type == ValueType::Null) {
            // The entry takes up a place in the list, so the indexes of the objects after it stay
            // as the file counts them.
            m_contents.objects.emplace_back();  // an empty entry, as a ".stv" list can hold
            return true;
        }
        if (value.type != ValueType::Object) {
            return Refuse(value.offset, std::string("each entry of \"objects\" is an object (or null for an empty entry), not ") +
                                            TypeWords(value.type));
        }
        m_where = Where::Object;
        // The offsets of the kind and the case are not cleared: they are written together with
        // their values and read only when the key was given.
        m_object.offset = value.offset;
        m_object.seen = 0;
        m_object.pendingKey = -1;
        m_object.kind.clear();
        m_object.hasCase = false;
        m_object.fieldCount = 0;
        return true;
    case Where::Object: return ObjectValue(value);
    case Where::End: return Refuse(value.offset, "there is text after the beam object");
    }
    return false;
}

bool BeamJsonHandler::OnKey(const std::string& key, std::size_t offset)
{
    switch (m_where) {
    case Where::Beam: {
        const BeamKey which = KeyOf<BeamKey>(kBeamKeys, key);
        // The file type is recognised by "format" standing first, so a beam with its keys in
        // another order is refused here, even if it is otherwise complete.
        if (m_beamSeen == 0 && which != BeamKey::Format) return Refuse(offset, "the first key of a beam file is \"format\"");
        // None has to be turned away before the shift below, since it has no place among the keys.
        if (which == BeamKey::None) return Refuse(offset, "unknown key " + Quoted(key) + " in the beam");
        const auto bit = 1u << static_cast<int>(which);
        if (m_beamSeen & bit) return Refuse(offset, "repeated key " + Quoted(key));
        m_beamSeen |= bit;
        m_beamKey = which;
        m_beamKeyOffset = offset;
        m_beamKeyOffsets[static_cast<std::size_t>(which)] = offset;
        return true;
    }
    case Where::Case: {
        const CaseKey which = KeyOf<CaseKey>(kCaseKeys, key);
        if (which == CaseKey::None) return Refuse(offset, "unknown key " + Quoted(key) + " in a load case");
        const auto bit = 1u << static_cast<int>(which);
        if (m_caseSeen & bit) return Refuse(offset, "repeated key " + Quoted(key));
        m_caseSeen |= bit;
        m_caseKey = which;
        m_caseKeyOffset = offset;
        // Kept apart from m_caseKeyOffset, which the next key overwrites: whether "pattern" is
        // allowed depends on "action", and that may come after it.
        if (which == CaseKey::Pattern) m_patternOffset = offset;
        return true;
    }
    case Where::Combination: {
        const CombinationKey which = KeyOf<CombinationKey>(kCombinationKeys, key);
        if (which == CombinationKey::None) return Refuse(offset, "unknown key " + Quoted(key) + " in a combination");
        const auto bit = 1u << static_cast<int>(which);
        if (m_combinationSeen & bit) return Refuse(offset, "repeated key " + Quoted(key));
        m_combinationSeen |= bit;
        m_combinationKey = which;
        m_combinationKeyOffset = offset;
        return true;
    }
    case Where::Factors:
        if (std::find(m_factorNames.begin(), m_factorNames.end(), key) != m_factorNames.end()) {
            return Refuse(offset, "repeated key " + Quoted(key) + " in the factors");
        }
        m_factorNames.push_back(key);
        m_factorKey = key;
        m_factorKeyOffset = offset;
        return true;
    case Where::Object: {
        const int which = TheObjectKeys().Find(key);
        if (which < 0) return Refuse(offset, "unknown key " + Quoted(key) + " in an object");
        // The index is below 32 as long as the list of object keys is, which this shift relies on.
        const auto bit = 1u << which;
        if (m_object.seen & bit) return Refuse(offset, "repeated key " + Quoted(key));
        m_object.seen |= bit;
        m_object.pendingKey = which;
        m_object.pendingOffset = offset;
        return true;
    }
    // Lists and the levels before and after the beam object take no keys.
    default: return Refuse(offset, "a key where none belongs");
    }
}

bool BeamJsonHandler::BeamValue(const Value& value)
{
    // Taking the key clears it, so each key serves one value and a value that comes without a key
    // falls through to the refusal at the end. CaseValue, CombinationValue and ObjectValue work
    // the same way.
    const BeamKey key = std::exchange(m_beamKey, BeamKey::None);
    const char* name = key == BeamKey::None ? "" : kBeamKeys[static_cast<std::size_t>(key)];
    switch (key) {
    case BeamKey::Format:
        if (value.type != ValueType::Text) return WrongType(value, name, ValueType::Text);
        if (*value.text != "stavon-beam") {
            return Refuse(value.offset, "\"format\" is " + Quoted(*value.text) + ", not \"stavon-beam\"");
        }
        return true;
    case BeamKey::Version:
        if (value.type != ValueType::Number) return WrongType(value, name, ValueType::Number);
        // Compared as a number, so 1.0 and 1e0 pass as well as 1.
        if (value.number != 1.0) {
            return Refuse(value.offset, "version " + NumberAsWritten(value.offset) +
                                            " is not supported: this program reads version 1");
        }
        return true;
    // The numbers go straight into the contents. Those of a beam refused later are never seen
    // outside, because ReadBeamJson hands the contents over only on success.
    case BeamKey::Length: return FiniteNumber(value, name, ValueType::Number, &m_contents.length);
    case BeamKey::Elasticity: return FiniteNumber(value, name, ValueType::Number, &m_contents.elasticity);
    case BeamKey::Inertia: return FiniteNumber(value, name, ValueType::Number, &m_contents.inertia);
    case BeamKey::Area: return FiniteNumber(value, name, ValueType::Number, &m_contents.area);
    case BeamKey::Cases:
        if (value.type != ValueType::List) return WrongType(value, name, ValueType::List);
        // The values from here on go to the entries of the list, until OnEndArray sets the level
        // back to Beam.
        m_where = Where::Cases;
        return true;
    case BeamKey::Combinations:
        if (value.type != ValueType::List) return WrongType(value, name, ValueType::List);
        m_where = Where::Combinations;
        return true;
    case BeamKey::Objects:
        if (value.type != ValueType::List) return WrongType(value, name, ValueType::List);
        m_where = Where::Objects;
        return true;
    case BeamKey::None: break;
    }
    return Refuse(value.offset, "a value without a key");
}

bool BeamJsonHandler::CaseValue(const Value& value)
{
    const CaseKey key = std::exchange(m_caseKey, CaseKey::None);
    const char* name = key == CaseKey::None ? "" : kCaseKeys[static_cast<std::size_t>(key)];
    switch (key) {
    case CaseKey::Name:
        if (value.type != ValueType::Text) return WrongType(value, name, ValueType::Text);
        if (value.text->empty()) return Refuse(value.offset, "a load case's name is not empty");
        m_case.name = *value.text;
        return true;
    case CaseKey::Action:
        if (value.type != ValueType::Text) return WrongType(value, name, ValueType::Text);
        if (*value.text == "permanent") {
            m_case.action = LoadCaseRecord::Action::Permanent;
        } else if (*value.text == "variable") {
            m_case.action = LoadCaseRecord::Action::Variable;
        } else {
            return Refuse(value.offset, "unknown action " + Quoted(*value.text) + ": a case is \"permanent\" or \"variable\"");
        }
        return true;
    case CaseKey::Pattern:
        if (value.type != ValueType::Boolean) return WrongType(value, name, ValueType::Boolean);
        m_case.pattern = value.flag;
        return true;
    case CaseKey::None: break;
    }
    return Refuse(value.offset, "a value without a key");
}

bool BeamJsonHandler::CombinationValue(const Value& value)
{
    const CombinationKey key = std::exchange(m_combinationKey, CombinationKey::None);
    const char* name = key == CombinationKey::None ? "" : kCombinationKeys[static_cast<std::size_t>(key)];
    switch (key) {
    case CombinationKey::Name:
        if (value.type != ValueType::Text) return WrongType(value, name, ValueType::Text);
        if (value.text->empty()) return Refuse(value.offset, "a combination's name is not empty");
        // Looks at the combinations already completed; the one being read is not among them.
        for (const CombinationRecord& other : m_contents.loadCases.combinations) {
            if (other.name == *value.text) return Refuse(value.offset, "a second combination named " + Quoted(*value.text));
        }
        m_combination.name = *value.text;
        return true;
    case CombinationKey::State:
        if (value.type != ValueType::Text) return WrongType(value, name, ValueType::Text);
        if (*value.text == "ULS") {
            m_combination.state = CombinationRecord::State::ULS;
        } else if (*value.text == "SLS") {
            m_combination.state = CombinationRecord::State::SLS;
        } else {
            return Refuse(value.offset, "unknown state " + Quoted(*value.text) + ": a combination is \"ULS\" or \"SLS\"");
        }
        return true;
    case CombinationKey::Factors:
        if (value.type != ValueType::Object) return WrongType(value, name, ValueType::Object);
        m_where = Where::Factors;
        return true;
    case CombinationKey::None: break;
    }
    return Refuse(value.offset, "a value without a key");
}

bool BeamJsonHandler::ObjectValue(const Value& value)
{
    const int key = std::exchange(m_object.pendingKey, -1);
    // An empty name stands in when no key is pending; that value is refused below before the name
    // is used.
    const std::string_view name = key >= 0 ? TheObjectKeys().names[static_cast<std::size_t>(key)] : "";
    if (key == ObjectKeys::kKind || key == ObjectKeys::kCase) {
        if (value.type != ValueType::Text) return WrongType(value, name, ValueType::Text);
        if (key == ObjectKeys::kKind) {
            m_object.kind = *value.text;
            m_object.kindOffset = value.offset;
        } else {
            m_object.hasCase = true;
            m_object.caseName = *value.text;
            m_object.caseOffset = value.offset;
        }
        return true;
    }
    if (key < 0) return Refuse(value.offset, "a value without a key");
    double number = 0.0;
    if (!FiniteNumber(value, name, ValueType::Number, &number)) return false;
    if (m_object.fieldCount >= PendingObject::kMaxKeys) return Refuse(value.offset, "too many keys in an object");
    // Stored under the index of the key, with the place of the key and not of the number, since a
    // key that the kind does not have is what EndObject may have to point at.
    m_object.fields[static_cast<std::size_t>(m_object.fieldCount++)] = {key, number, m_object.pendingOffset};
    return true;
}

bool BeamJsonHandler::OnEndObject(std::size_t offset)
{
    switch (m_where) {
    case Where::Beam: return EndBeam();
    case Where::Case: return EndCase();
    case Where::Combination: return EndCombination();
    // Back to the combination, not to the list: more of its keys may follow the factors.
    case Where::Factors: m_where = Where::Combination; return true;
    case Where::Object: return EndObject();
    default: return Refuse(offset, "an object ends where none began");
    }
}

bool BeamJsonHandler::OnEndArray(std::size_t offset)
{
    switch (m_where) {
    case Where::Cases:
        // Because an empty list is refused here, Finish can take an empty m_cases to mean that the
        // file gave no "cases" at all.
        if (m_cases.empty()) return Refuse(offset, "\"cases\" holds at least one load case");
        m_where = Where::Beam;
        return true;
    case Where::Combinations:
    case Where::Objects: m_where = Where::Beam; return true;
    default: return Refuse(offset, "a list ends where none began");
    }
}

bool BeamJsonHandler::EndBeam()
{
    // A missing key has no place of its own, so the refusal points at the opening brace of the
    // beam. Optional keys that are missing leave the defaults of BeamContents standing.
    for (std::size_t i = 0; i < kBeamKeys.size(); ++i) {
        if (kBeamKeyRequired[i] && !(m_beamSeen & (1u << i))) {
            return Refuse(m_beamOffset, std::string("the beam has no ") + Quoted(kBeamKeys[i]));
        }
    }
    m_where = Where::End;
    return true;
}

bool BeamJsonHandler::EndCase()
{
    // The first two case keys, "name" and "action", are required and "pattern" is not. The bound
    // relies on that order in CaseKey.
    for (std::size_t i = 0; i < 2; ++i) {
        if (!(m_caseSeen & (1u << i))) return Refuse(m_caseOffset, std::string("a load case has no ") + Quoted(kCaseKeys[i]));
    }
    // Tests whether the key was given, not its value, so "pattern": false is refused for a
    // permanent case too.
    if (m_case.action == LoadCaseRecord::Action::Permanent && (m_caseSeen & (1u << static_cast<int>(CaseKey::Pattern)))) {
        return Refuse(m_patternOffset, "a permanent case takes no \"pattern\": only a variable case is applied span by span");
    }
    // Loads and factors refer to cases by name, so two cases with one name could not be told
    // apart.
    for (const LoadCaseRecord& other : m_cases) {
        if (other.name == m_case.name) return Refuse(m_caseOffset, "a second load case named " + Quoted(m_case.name));
    }
    m_cases.push_back(std::move(m_case));
    m_caseOffsets.push_back(m_caseOffset);
    m_where = Where::Cases;
    return true;
}

bool BeamJsonHandler::EndCombination()
{
    for (std::size_t i = 0; i < kCombinationKeys.size(); ++i) {
        if (!(m_combinationSeen & (1u << i))) {
            return Refuse(m_combinationOffset, std::string("a combination has no ") + Quoted(kCombinationKeys[i]));
        }
    }
    // After this the index stored with the combination's factors is a valid place in the table.
    m_contents.loadCases.combinations.push_back(std::move(m_combination));
    m_where = Where::Combinations;
    return true;
}

// Checks the collected keys against the kind and makes the object. Every accepting path adds
// exactly one entry and sets the level back to Objects.
bool BeamJsonHandler::EndObject()
{
    PendingObject& object = m_object;
    const long index = static_cast<long>(m_contents.objects.size());
    if (!(object.seen & (1u << ObjectKeys::kKind))) return Refuse(object.offset, "the object has no \"kind\"");
    const KindDescription* description = DescriptionOfClass(object.kind);
    if (description == nullptr) {
        // The abstract bases a ".stv" list may hold: objects without numbers.
        RegisterBeamClasses();
        // FromName finds only registered classes, hence the registration just before. The test for
        // ObjectCast keeps out other registered classes and is what makes the cast after
        // CreateObject valid.
        const CRuntimeClass* base = CRuntimeClass::FromName(object.kind);
        if (base == nullptr || !base->IsDerivedFrom(RUNTIME_CLASS(ObjectCast))) {
            return Refuse(object.kindOffset, "unknown kind " + Quoted(object.kind));
        }
        if (object.fieldCount > 0) {
            return Refuse(object.fields[0].offset, "a " + object.kind + " has no " +
                                                       Quoted(TheObjectKeys().names[static_cast<std::size_t>(object.fields[0].key)]));
        }
        if (object.hasCase) return Refuse(object.caseOffset, "a " + object.kind + " belongs to no load case");
        std::unique_ptr<CObject> made = base->CreateObject();
        m_contents.objects.emplace_back(static_cast<ObjectCast*>(made.release()));
        m_where = Where::Objects;
        return true;
    }
    std::array<double, PendingObject::kMaxKeys> values{};
    std::uint32_t given = 0;
    for (int i = 0; i < object.fieldCount; ++i) {
        const PendingObject::Entry& entry = object.fields[static_cast<std::size_t>(i)];
        const std::string_view key = TheObjectKeys().names[static_cast<std::size_t>(entry.key)];
        const int field = description->FieldIndex(key);
        if (field < 0) return Refuse(entry.offset, "a " + object.kind + " has no " + Quoted(key));
        // Puts the number at the place the field has in the description, whatever its place in the
        // file. For a kind with two fields given in reverse order, given becomes 2 and then 3, and
        // values ends up in description order, as make takes them.
        values[static_cast<std::size_t>(field)] = entry.number;
        given |= 1u << field;
    }
    // Every field of the kind is required; there are no defaults for the numbers of an object.
    for (std::size_t i = 0; i < description->fields.size(); ++i) {
        if (!(given & (1u << i))) {
            return Refuse(object.offset, "the " + object.kind + " has no " + Quoted(description->fields[i].key));
        }
    }
    if (object.hasCase) {
        if (!description->IsLoad()) {
            return Refuse(object.caseOffset, "a " + object.kind + " belongs to no load case: only loads take \"case\"");
        }
        // Only noted here, since the case may be defined further on in the file. The index is that
        // of the entry added just below.
        m_caseReferences.push_back({static_cast<std::size_t>(index), object.caseName, object.caseOffset});
    }
    m_contents.objects.push_back(description->make(std::span<const double>(values.data(), description->fields.size())));
    m_where = Where::Objects;
    return true;
}

// Turns the names collected on the way into indexes, which can be done only now because "cases"
// may stand after the lists that refer to it. The cases have to be settled first, as both the
// references of the loads and the size of the factor lists depend on them.
bool BeamJsonHandler::Finish()
{
    if (m_where != Where::End) return Refuse(m_end, "the beam object is not complete");
    LoadCaseTable& table = m_contents.loadCases;
    const bool casesGiven = !m_cases.empty();
    // Given cases take the place of the default ones. Without them the default cases stay, and the
    // names in the file are looked up among those.
    if (casesGiven) table.cases = std::move(m_cases);
    auto caseIndex = [&table](const std::string& name) -> long {
        for (std::size_t i = 0; i < table.cases.size(); ++i) {
            if (table.cases[i].name == name) return static_cast<long>(i);
        }
        return -1;
    };
    for (const CaseReference& reference : m_caseReferences) {
        const long index = caseIndex(reference.name);
        if (index < 0) return RefuseObject(reference.offset, static_cast<long>(reference.object), "unknown case " + Quoted(reference.name));
        // Nothing is written for the first case: index 0 is what resize fills in, and caseOfObject
        // stays as it was when no load names another case. With three objects and the last one in
        // case 1, the list becomes 0, 0, 1.
        if (index > 0) {
            table.caseOfObject.resize(m_contents.objects.size(), 0);
            table.caseOfObject[reference.object] = static_cast<std::uint16_t>(index);
        }
    }
    // Every combination gets one factor per case, 0 for the cases it does not name. With the cases
    // "dead" and "wind", the factors {"wind": 1.5} become 0 and 1.5.
    for (CombinationRecord& combination : table.combinations) combination.factors.assign(table.cases.size(), 0.0);
    for (const FactorReference& factor : m_factors) {
        const long index = caseIndex(factor.name);
        if (index < 0) return Refuse(factor.offset, "unknown case " + Quoted(factor.name) + " in the factors");
        table.combinations[factor.combination].factors[static_cast<std::size_t>(index)] = factor.factor;
    }
    // What the reader does not check itself, the document's rules of cases do (a factor
    // that is not finite is refused where it stands).
    const std::string problem = CaseTableProblem(table, m_contents.objects.size());
    if (!problem.empty()) {
        // The words of the problem decide which key to point at, so a change to the messages of
        // CaseTableProblem can change the place reported here.
        const bool casesAtFault = problem.find("combination") == std::string::npos;
        const BeamKey key = casesAtFault ? BeamKey::Cases : BeamKey::Combinations;
        return Refuse(m_beamKeyOffsets[static_cast<std::size_t>(key)], problem);
    }
    return true;
}

}  // namespace

std::string LineAndColumn(std::string_view text, std::size_t offset)
{
    offset = std::min(offset, text.size());
    std::size_t line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    std::size_t column = 1;
    for (std::size_t i = lineStart; i < offset; ++i) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted, so a column
        // is a character and not a byte.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++column;
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// contents must not be null and is assigned only on success; detail and offset may each be null
// and are written only on failure. The offset given back counts from the start of file, not from
// begin.
bool ReadBeamJson(std::string_view file, std::size_t begin, std::size_t end, BeamContents* contents,
                  std::string* detail, std::size_t* offset)
{
    // end is limited first and begin then to end, so a begin past the end gives an empty range,
    // which the parser refuses as invalid JSON.
    end = std::min(end, file.size());
    begin = std::min(begin, end);
    BeamJsonHandler handler(file, begin, end);
    const char* first = file.data() + begin;
    const char* last = file.data() + end;
    // Errors of the JSON itself come to the handler's parse_error; only a lack of memory throws.
    const bool parsed = nlohmann::json::sax_parse(first, last, &handler, nlohmann::json::input_format_t::json, true);
    // Finish runs only after a full parse and can still refuse, for example over an unknown case
    // name; its refusal is then reported below like those of the parser.
    if (parsed && handler.Finish()) {
        *contents = handler.TakeContents();
        return true;
    }
    if (!handler.Refused()) {
        // The parser stopped without a reason of its own (it always gives one); say so.
        if (detail != nullptr) *detail = LineAndColumn(file, end) + ": the beam could not be read";
        if (offset != nullptr) *offset = end;
        return false;
    }
    if (detail != nullptr) *detail = handler.RefusalDetail();
    if (offset != nullptr) *offset = handler.RefusalOffset();
    return false;
}

}  // namespace stavon
