<!DOCTYPE html>
<html lang="fr">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=360">
<title>korvane — Détecter les roues</title>
<link rel="stylesheet" href="korvane.css">
</head>
<body class="side">
<header class="brand"><span class="logo">korv<b>a</b>ne</span><span class="tagline">Simulateur de tuning</span></header>
<ol class="progress"><li class="done">Photo</li><li class="now">Détection</li><li>Réglage</li><li>Tuning</li></ol>
<h1>Étape 2 : détectez les roues</h1>
<p class="lead">Votre photo est chargée. korvane va maintenant chercher les deux roues de la voiture et les entourer d’un cercle.</p>
<div class="actions"><a class="button primary big wide" href="app:detect">Détecter les roues</a></div>
<p class="hint">Si la détection échoue, essayez une autre photo où les roues se voient mieux, ou placez les cercles vous-même :</p>
<div class="actions"><a class="button wide" href="app:wheels_by_hand">Placer les roues à la main</a></div>
<p>Ce n’est pas la bonne photo ? <a class="link" href="app:open">Ouvrir une autre photo</a></p>
</body>
</html>
