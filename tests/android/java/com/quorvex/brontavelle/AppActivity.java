package com.quorvex.brontavelle;

/** The natives through which a Java side answers the game. */
public class AppActivity {
    public static native void doneGooPlayMessage(byte[] message);
    public static native void doneVerCode(int code);
    public static native void doneLangageCode(int code);
    public static native void doneIntMessage(int kind, int value, int third, int fourth);
    public static native void doneInappList(String prices);
    public static native void doneAchievementList(String flags);
}
