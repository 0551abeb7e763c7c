#pragma once

#include <string>

namespace stavon {

class Document;

// What would let a beam that cannot be analysed stand, in words, for the window to show
// below its notice: for too few supports the support-score rule and how far the beam falls
// short; for a mechanism made by a hinge, that hinge by its place ("The hinge at 7 m lets
// the part beyond it turn: ..."); otherwise where to add or move a support. Empty when the
// beam was analysed or the reason needs no advice beyond its notice.
std::string StandAdvice(const Document& document);

}  // namespace stavon
