// One library with what the static-state check must pass (a listed record and hook, constants)
// and one object it must name: a global outside any record.

struct FixtureState {
  int count = 0;
};
FixtureState fixtureState;
int (*fixtureHook)(int) = [](int n) { return n; };
constexpr int fixtureLimit = 3;
const char* const fixtureNames[] = {"a", "b"};
int strayCount = 0;

int useFixtureObjects() {
  return fixtureHook(fixtureState.count + strayCount + fixtureLimit) + *fixtureNames[1];
}
