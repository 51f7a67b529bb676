package com.lanethrow.game;

import org.libsdl.app.SDLActivity;

// SDL's activity runs the game's native main ("main", from jni/CMakeLists.txt) on its own thread.
public class LanethrowActivity extends SDLActivity {
    @Override
    protected String[] getLibraries() {
        return new String[] {"SDL2", "main"};
    }
}
