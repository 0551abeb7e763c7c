#pragma once

#include <memory>

#include <QString>

#include "document/document.h"

namespace stavon {

// A document the program has open, with what the shell keeps about it.
struct OpenDocument {
    std::unique_ptr<Document> document;  // owned
    QString title;                       // "BEAM1", ... for a new beam, else the file name
    QString path;                        // the file it was read from or saved to; empty for a new beam
    QString automationClient;            // bus name of the client it was made for, or empty
    bool closing = false;                // its windows close without asking again
};

}  // namespace stavon
