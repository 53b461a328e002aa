package com.quorvex.util;

/** The Java side of the cross-promotion. */
public class CrossManager {
    public static String cross_getCountry() {
        return "NZ";
    }

    public static String cross_getLanguage() {
        return "mi";
    }

    public static native void NativeCrossSet(String a, String b, String c, int unread, String d, String e);
}
