#pragma once

namespace stavon {

// Registers the eight beam object classes (ObjectCast, SupportCast, LoadCast and the five
// concrete ones) for creation by name, so that files can be read. Idempotent; every
// Document calls it, so callers need not.
void RegisterBeamClasses();

}  // namespace stavon
