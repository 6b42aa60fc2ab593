// The listing of the fixture: alpha owns its record, gamma is named as a writer of it.
//   record alpha                  alphaState        the fixture's record
//   writer gamma                  alphaState        a folder that may write it
