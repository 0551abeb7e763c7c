#include "document/document.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>
#include <new>
#include <string_view>
#include <utility>

#include "document/beamclasses.h"
#include "document/filemessages.h"
#include "document/labelrows.h"
#include "document/loadcast.h"
#include "document/supportcast.h"
#include "engine/ctraeger.h"
#include "engine/toleranz.h"
#include "platform/carchive.h"
#include "platform/filebytes.h"
#include "platform/serializeobjectlist.h"

namespace stavon {

namespace {

bool IsSupport(std::string_view name)
{
    return name == "FixedSupport" || name == "HingedSupport" || name == "RollerSupport";
}

bool IsLoad(std::string_view name)
{
    return name == "PointLoad" || name == "LinearDistributedLoad";
}

// Whether two values read the same with 15 significant digits, as the dialog shows them.
bool SameAtDialogPrecision(double a, double b)
{
    char ta[64];
    char tb[64];
    const auto ra = std::to_chars(ta, ta + sizeof ta, a, std::chars_format::general, 15);
    const auto rb = std::to_chars(tb, tb + sizeof tb, b, std::chars_format::general, 15);
    return std::string_view(ta, ra.ptr) == std::string_view(tb, rb.ptr);
}

// Copies a result list of the model; the model's lists run from the right end to the left.
void CopyPieces(const CListe<CVerlaufsstueck>& list, std::size_t count, std::vector<CVerlaufsstueck>* out)
{
    out->clear();
    out->reserve(count);
    for (auto* k = list.Erster; k != nullptr && out->size() < count; k = k->Naechster) out->push_back(*k->Element);
    std::reverse(out->begin(), out->end());
}

}  // namespace

Document::Document() : Document(NewBeamRequest{}) {}

Document::Document(const NewBeamRequest& request) : m_beamLength(request.m_newBeamLength)
{
    RegisterBeamClasses();
}

Document::~Document() = default;

bool Document::OnNewDocument(NewBeamRequest& request)
{
    m_modified = false;
    request.m_newBeamLength = 10.0;
    const bool accepted = request.m_newBeamAccepted;
    request.m_newBeamAccepted = true;
    return accepted;
}

bool Document::AddObject(std::unique_ptr<ObjectCast> object)
{
    if (!object) return false;
    if (IsSupport(object->ClassName())) {
        const double position = static_cast<const SupportCast&>(*object).m_position;
        for (const auto& entry : m_objects) {
            if (!entry || !IsSupport(entry->ClassName())) continue;
            if (std::fabs(static_cast<const SupportCast&>(*entry).m_position - position) < kLageToleranz) return false;
        }
    }
    m_objects.push_back(std::move(object));
    m_modified = true;
    return true;
}

bool Document::DeleteSelection()
{
    if (m_selection == nullptr) return false;
    auto it = std::find_if(m_objects.begin(), m_objects.end(),
                           [this](const auto& entry) { return entry.get() == m_selection; });
    m_selection = nullptr;
    if (it == m_objects.end()) return false;
    m_objects.erase(it);
    m_modified = true;
    return true;
}

int Document::ArrangeLoadLevels(CDC* dc, double scale)
{
    std::vector<LoadCast*> loads;
    std::vector<LabelExtent> extents;
    for (const auto& entry : m_objects) {
        if (!entry || !IsLoad(entry->ClassName())) continue;
        auto* load = static_cast<LoadCast*>(entry.get());
        load->m_level = 0;
        LabelExtent extent;
        load->GetLabelExtent(dc, &extent.start, &extent.width, scale);
        loads.push_back(load);
        extents.push_back(extent);
    }
    std::vector<int> rows;
    const int rowCount = ArrangeLabelRows(extents, &rows);
    for (std::size_t i = 0; i < loads.size(); ++i) loads[i]->m_level = rows[i];
    return rowCount;
}

int Document::SupportScore() const
{
    int score = 0;
    for (const auto& entry : m_objects) {
        if (!entry) continue;
        const std::string_view name = entry->ClassName();
        if (name == "FixedSupport") score += 3;
        else if (name == "HingedSupport") score += 2;
        else if (name == "RollerSupport") score += 1;
    }
    return score;
}

bool Document::RunAnalysis()
{
    m_shearForce.clear();
    m_bendingMoment.clear();
    m_displacement.clear();
    // Nothing to analyse on a beam without a usable length.
    if (!std::isfinite(m_beamLength) || m_beamLength <= 0.0) return true;

    CTraeger model;
    model.Laenge = m_beamLength;
    model.EI = m_elasticity * m_inertia;  // kNm^2
    for (const auto& entry : m_objects) {
        if (!entry) continue;
        const std::string_view name = entry->ClassName();
        if (IsSupport(name)) {
            const double position = static_cast<const SupportCast&>(*entry).m_position;
            if (!std::isfinite(position)) continue;
            if (name == "FixedSupport") model.EinspannungEinfuegen(position);
            else model.AuflagerEinfuegen(position);
        } else if (name == "PointLoad") {
            const auto& load = static_cast<const LoadCast&>(*entry);
            if (!std::isfinite(load.m_position) || !std::isfinite(load.m_value)) continue;
            model.PunktLastEinfuegen(load.m_position, load.m_value);
        } else if (name == "LinearDistributedLoad") {
            const auto& load = static_cast<const LoadCast&>(*entry);
            if (!std::isfinite(load.m_position) || !std::isfinite(load.m_value) || !std::isfinite(load.m_length)) continue;
            model.GleichLastEinfuegen(load.m_position, load.m_value, load.m_length);
        }
    }
    model.Berechnen();

    // The three lists advance in step; a shorter one ends the copy for all three.
    const auto count = static_cast<std::size_t>(std::min(
        {model.Querkraftverlauf.Anzahl(), model.Momentenverlauf.Anzahl(), model.Biegelinie.Anzahl()}));
    CopyPieces(model.Querkraftverlauf, count, &m_shearForce);
    CopyPieces(model.Momentenverlauf, count, &m_bendingMoment);
    CopyPieces(model.Biegelinie, count, &m_displacement);
    return true;
}

PropertiesValues Document::GetProperties() const
{
    return {m_elasticity / 1000.0, m_inertia * 1e8, m_area * 1e4};
}

bool Document::SetProperties(const PropertiesValues& values)
{
    const PropertiesValues shown = GetProperties();
    bool changed = false;
    if (!SameAtDialogPrecision(values.elasticity, shown.elasticity)) {
        m_elasticity = values.elasticity * 1000.0;
        changed = true;
    }
    if (!SameAtDialogPrecision(values.inertia, shown.inertia)) {
        m_inertia = values.inertia / 1e8;
        changed = true;
    }
    if (!SameAtDialogPrecision(values.area, shown.area)) {
        m_area = values.area / 1e4;
        changed = true;
    }
    if (changed) m_modified = true;
    return changed;
}

void Document::OnEditProperties(const std::function<bool(PropertiesValues&)>& runDialog)
{
    PropertiesValues values = GetProperties();
    if (runDialog(values)) SetProperties(values);
    UpdateAllViews();
}

void Document::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_beamLength << m_elasticity << m_inertia;
        SerializeObjectList(ar, m_objects, RUNTIME_CLASS(ObjectCast));
        return;
    }
    RegisterBeamClasses();
    double length = 0.0;
    double elasticity = 0.0;
    double inertia = 0.0;
    ar >> length >> elasticity >> inertia;
    std::vector<std::unique_ptr<ObjectCast>> objects;
    SerializeObjectList(ar, objects, RUNTIME_CLASS(ObjectCast));

    m_beamLength = length;
    m_elasticity = elasticity;
    m_inertia = inertia;
    m_objects = std::move(objects);
    m_selection = nullptr;
    m_shearForce.clear();
    m_bendingMoment.clear();
    m_displacement.clear();
}

bool Document::LoadFromBytes(std::span<const std::uint8_t> bytes, std::string* error, std::size_t* failureOffset)
{
    if (bytes.empty()) return true;  // a new beam: nothing is read
    try {
        CArchive ar(bytes);
        Serialize(ar);
        return true;
    } catch (const CArchiveException& e) {
        if (failureOffset != nullptr) *failureOffset = e.m_offset;
        if (error != nullptr) *error = kUnexpectedFileFormat;
    } catch (const std::exception&) {
        if (error != nullptr) *error = kFailedToOpenDocument;
    }
    return false;
}

bool Document::SaveToBytes(std::vector<std::uint8_t>* bytes, std::string* error)
{
    try {
        CArchive ar;
        Serialize(ar);
        *bytes = ar.TakeBuffer();
        return true;
    } catch (const std::exception&) {
        if (error != nullptr) *error = kFailedToSaveDocument;
    }
    return false;
}

bool Document::Load(const std::string& path, std::string* error)
{
    std::vector<std::uint8_t> bytes;
    if (!ReadFileBytes(path, &bytes)) {
        if (error != nullptr) *error = kFailedToOpenDocument;
        return false;
    }
    if (!LoadFromBytes(bytes, error)) return false;
    m_pathName = path;
    m_modified = false;
    return true;
}

bool Document::Save(const std::string& path, std::string* error)
{
    std::vector<std::uint8_t> bytes;
    if (!SaveToBytes(&bytes, error)) return false;
    if (!ReplaceFileBytes(path, bytes)) {
        if (error != nullptr) *error = kFailedToSaveDocument;
        return false;
    }
    m_pathName = path;
    m_modified = false;
    return true;
}

int Document::AddUpdateListener(std::function<void()> listener)
{
    const int id = m_nextListenerId++;
    m_listeners.emplace_back(id, std::move(listener));
    return id;
}

void Document::RemoveUpdateListener(int id)
{
    std::erase_if(m_listeners, [id](const auto& entry) { return entry.first == id; });
}

void Document::UpdateAllViews()
{
    // A listener may add or remove listeners; those removed meanwhile are not called.
    const auto listeners = m_listeners;
    for (const auto& [id, listener] : listeners) {
        const bool stillThere = std::any_of(m_listeners.begin(), m_listeners.end(),
                                            [id = id](const auto& entry) { return entry.first == id; });
        if (stillThere) listener();
    }
}

}  // namespace stavon
