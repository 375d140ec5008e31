// Anchors the game library while its subsystems are being built up.
