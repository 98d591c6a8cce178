#pragma once

namespace tessary::bench {

// Drops the offscreen platform's notes that it cannot raise windows or pass on size hints: they
// come with every window shown and say nothing about the run. Other messages pass.
void QuietOffscreenNotes();

} // namespace tessary::bench
