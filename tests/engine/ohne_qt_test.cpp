// The engine builds without any toolkit: including every engine header must not bring in a
// Qt header.
#include "engine/cbelastung.h"
#include "engine/cfeld.h"
#include "engine/fixedmatrix.h"
#include "engine/gruppenergebnis.h"
#include "engine/cmatrix.h"
#include "engine/cstuetzung.h"
#include "engine/ctraeger.h"
#include "engine/cverlaufsstueck.h"
#include "engine/lastzeiger.h"
#include "engine/toleranz.h"

#ifdef QT_VERSION
#error "the engine must not include Qt headers"
#endif
