// The compilation unit that owns the shared precompiled headers (see ZedezazModule.cmake).
