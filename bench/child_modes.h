#pragma once

namespace tessary::bench {

// The processes whose start-up is timed as a whole, each ending itself once its event loop is
// idle:
//   --child bare                            a QApplication with one shown QWidget
//   --child plain <config folder> <words>    the same windows written with Qt widgets by hand,
//                                            reading that preferences folder's dictionary file
//   --child tessary <config folder> <words>  Tessary with that preferences folder; its exit
//                                            status tells whether the word list held <words>
bool IsChildRun(int argc, char** argv);
int RunChild(int argc, char** argv);

} // namespace tessary::bench
