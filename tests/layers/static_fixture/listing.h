#pragma once
// The listing of the static-state check's fixture, in the form of src/shell/wiring.h.
//   record fixture  fixtureState  the one record
//   hook fixture    fixtureHook   a listed hook
