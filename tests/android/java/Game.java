import com.quorvex.engine.Host;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Comparator;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

/** The library, loaded on a fresh data directory, and what the tests need to play and check it. */
class Game {
    static Path directory;

    static void load(String scenario) throws IOException {
        directory = Path.of("jvm-" + scenario).toAbsolutePath();
        if (Files.exists(directory))
            Files.walk(directory).sorted(Comparator.reverseOrder()).forEach(path -> path.toFile().delete());
        Host.writableDirectory = Files.createDirectories(directory).toString();
        System.loadLibrary("gravensole");
    }

    static void launch() {
        check(Host.nativeLaunch(true), "the launch");
    }

    static void run(double seconds) {
        for (long frames = Math.round(seconds * 10); frames > 0; --frames)
            check(Host.nativeFrame(0.1), "a frame");
    }

    /** Empty when the file has no such key. */
    static String stored(String file, String key) throws IOException {
        Matcher entry = Pattern.compile("<key>" + key + "</key>\\s*<string>([^<]*)")
                            .matcher(Files.readString(directory.resolve(file)));
        return entry.find() ? entry.group(1) : "";
    }

    static void check(boolean holds, String what) {
        if (!holds)
            throw new AssertionError("failed: " + what);
    }

    static void checkEqual(Object actual, Object expected) {
        check(expected.equals(actual), "expected " + expected + ", found " + actual);
    }
}
