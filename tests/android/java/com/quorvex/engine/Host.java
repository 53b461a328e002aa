package com.quorvex.engine;

/** Tells the library where things are, and runs its frame loop. */
public class Host {
    public static String writableDirectory;
    public static String moreGamesHost;

    public static String getAssetDirectory() {
        return System.getProperty("gravensole.assets");
    }

    public static String getWritableDirectory() {
        return writableDirectory;
    }

    public static String getMoreGamesHost() {
        return moreGamesHost;
    }

    public static native boolean nativeLaunch(boolean offscreen);
    public static native boolean nativeFrame(double seconds);
    public static native void nativePause();
    public static native void nativeResume();
    public static native void nativeEnd();
}
