#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "document/newbeamrequest.h"
#include "document/objectcast.h"
#include "document/propertiesvalues.h"
#include "engine/cverlaufsstueck.h"

namespace stavon {

class CArchive;
class CDC;

// One beam: its length and cross-section values, the beam objects on it, the selection and
// the result curves of the last analysis. Model units throughout: m, kN, kN/m, kN/m^2, m^4.
// Every change of the beam goes through the document's operations or is followed by
// SetModified(true) and UpdateAllViews() from the caller.
class Document {
public:
    // A new beam of the default request's length (10 m).
    Document();
    // A new beam of the request's pending length.
    explicit Document(const NewBeamRequest& request);
    ~Document();

    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    // Hand-over of a new document: resets the request's length to 10 m, resets its
    // accepted flag and returns the flag it had (false: the caller discards the document).
    bool OnNewDocument(NewBeamRequest& request);

    // Appends the object unless it is a support standing less than 1e-6 m from a support
    // already on the beam, or null. A refused object is destroyed. Changes neither the
    // selection nor the views; marks the document modified when the object is taken.
    bool AddObject(std::unique_ptr<ObjectCast> object);
    // Removes and destroys the selected object and clears the selection. False when nothing
    // was selected. Marks the document modified when an object was removed; the caller
    // updates the views.
    bool DeleteSelection();

    // Places every load in a row above the beam (m_level 1, 2, ...) so that the label
    // extents in one row do not collide, the widest first. Returns the number of rows, at
    // least 1. scale is in device units per metre.
    int ArrangeLoadLevels(CDC* dc, double scale);
    // Sum over the supports: a fixed support counts 3, a hinged support 2, a roller 1. The
    // beam can be analysed from a score of 3.
    int SupportScore() const;
    // Builds the analysis model from the objects, solves it and copies the three result
    // curves, left to right. Objects with a number that is NaN or infinite are left out; a
    // beam whose length is not a positive finite number gives empty curves. Always true.
    bool RunAnalysis();

    // E, I and A in the Properties dialog's units (N/mm^2, cm^4, cm^2).
    PropertiesValues GetProperties() const;
    // Takes the dialog's values after OK. A value that reads the same as the current one
    // at the dialog's 15 significant digits leaves the model value untouched, so that OK
    // without an edit changes nothing. Marks the document modified and returns true when a
    // value changed.
    bool SetProperties(const PropertiesValues& values);
    // The Properties command: runDialog gets the current values to show and edit and
    // returns true for OK; then the values are taken. Views are updated in either case.
    void OnEditProperties(const std::function<bool(PropertiesValues&)>& runDialog);

    // Writes (storing archive) or reads (loading archive) length, E, I and the object list.
    // Reading replaces them only when the whole stream was read; a failure throws
    // CArchiveException and leaves the document unchanged.
    void Serialize(CArchive& ar);

    // Reads the beam from a ".stv" file. A file of zero bytes is not read: the document
    // keeps what it was constructed with. On failure *error receives "Unexpected file
    // format." (bad contents) or "Failed to open document." (cannot be opened or read, no
    // memory) and the document is unchanged. Clears the modified flag on success.
    bool Load(const std::string& path, std::string* error);
    // Writes the beam to a ".stv" file through a temporary file in the same folder, which
    // replaces the old file only once complete. On failure *error receives "Failed to save
    // document." and both the document and the old file are unchanged. Clears the modified
    // flag on success.
    bool Save(const std::string& path, std::string* error);
    // The same from and to memory. failureOffset, if given, receives the byte offset of the
    // read that failed on a bad stream.
    bool LoadFromBytes(std::span<const std::uint8_t> bytes, std::string* error, std::size_t* failureOffset = nullptr);
    bool SaveToBytes(std::vector<std::uint8_t>* bytes, std::string* error);
    // Path of the last successful Load or Save; empty before.
    const std::string& GetPathName() const { return m_pathName; }

    // Views register here to be told to repaint completely. The id removes the listener.
    int AddUpdateListener(std::function<void()> listener);
    void RemoveUpdateListener(int id);
    void UpdateAllViews();

    bool IsModified() const { return m_modified; }
    void SetModified(bool modified) { m_modified = modified; }

    double m_elasticity = 2.1e8;  // kN/m^2
    double m_inertia = 8.36e-5;   // m^4
    double m_area = 0.00538;      // m^2; shown in the Properties dialog only, not stored in files
    double m_beamLength = 10.0;   // m
    // The beam objects in the order added or read; entries may be null (files can hold
    // empty entries) and are skipped everywhere.
    std::vector<std::unique_ptr<ObjectCast>> m_objects;
    // Result curves of the last RunAnalysis, pieces from the left end of the beam to the
    // right end: kN, kNm and m.
    std::vector<CVerlaufsstueck> m_shearForce;
    std::vector<CVerlaufsstueck> m_bendingMoment;
    std::vector<CVerlaufsstueck> m_displacement;
    // The selected object, one of m_objects, or null. Owns nothing.
    ObjectCast* m_selection = nullptr;

private:
    bool m_modified = false;
    std::string m_pathName;
    int m_nextListenerId = 1;
    std::vector<std::pair<int, std::function<void()>>> m_listeners;
};

}  // namespace stavon
