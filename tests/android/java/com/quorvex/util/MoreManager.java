package com.quorvex.util;

/** The Java side of the more-games service. */
public class MoreManager {
    public static native void NativeMoreSet(
        String osKey, String imageType, String country, String ownPackage, String unused, int screenFlag);
    public static native void NativeInstallPackage(String name);
}
