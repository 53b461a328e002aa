package com.quorvex.util;

/** Answers the terms consent's questions about the device. */
public class AgreeManager {
    public static String language = "en";
    public static boolean packageAsked;

    public static String agm_getLanguage() {
        return language;
    }

    public static String agm_getPackage() {
        packageAsked = true;
        return "com.quorvex.brontavelle";
    }
}
