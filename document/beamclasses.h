#pragma once

namespace stavon {

// Registers the twelve beam object classes (ObjectCast, SupportCast, LoadCast and the nine
// concrete ones) for creation by name, so that files can be read. Idempotent; every
// Document calls it, so callers need not.
void RegisterBeamClasses();

}  // namespace stavon
