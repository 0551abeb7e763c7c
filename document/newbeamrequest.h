#pragma once

namespace stavon {

// What the New command asks of the next new document: the beam length (m) entered in the
// New Beam dialog, and whether the dialog was accepted. The application owns one request;
// every new document takes its length at construction and resets the request in
// OnNewDocument.
struct NewBeamRequest {
    double m_newBeamLength = 10.0;
    bool m_newBeamAccepted = true;
};

}  // namespace stavon
